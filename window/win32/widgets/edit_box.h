// Edit boxes: the system's EDIT control, one line or many, with its text
// kept GBK on our side.
#pragma once

#include <windows.h>

#include "description.h"

namespace kavelo {

// Builds the edit box of `record` (alignment, length limit, lines), hidden,
// holding its text at start, caret at position 0, nothing selected; nullptr
// on failure.
HWND create_edit_box(HWND parent, const Record& record, HFONT font, HINSTANCE instance);

// The box's whole content as GBK; lines of a multi-line box end in CR LF.
Text edit_box_text(HWND box);

// Replaces the whole content, whatever the box's length limit (the limit is
// for the user's input), up to the first NUL; caret at 0, nothing selected.
// A multi-line box takes CR LF, CR or LF as a line end. Drawn on return.
void set_edit_box_text(HWND box, const Text& text);

// Caret to the end, inserts there, scrolls to it; the insertion cannot be
// undone, and the length limit does not cut it.
void append_edit_box_text(HWND box, const Text& text);

}  // namespace kavelo
