// Edit boxes: a QLineEdit for one line, a QPlainTextEdit for many. These
// functions hide which one a box is and keep its text GBK on our side.
#pragma once

#include <QWidget>
#include <functional>

#include "description.h"

namespace kavelo {

// Builds the edit box of `record` (font, colours, alignment, length limit,
// lines, read-only, live) holding its text at start, caret at position 0,
// nothing selected.
QWidget* make_edit_box(const Record& record, QWidget* parent);

// Calls `changed` after each change of the text by the user (typing, Delete,
// paste, cut, undo, an input method's commit), never for the program's
// set_edit_box_text and append_edit_box_text, nor while an input method only
// composes.
void on_user_edit(QWidget* box, std::function<void()> changed);

// The box's whole content as GBK; lines of a multi-line box end in CR LF.
Text edit_box_text(const QWidget* box);

// Replaces the whole content, whatever the box's length limit (the limit is
// for the user's input). A multi-line box takes CR LF, CR or LF as a line end.
// A live box tells assistive technology of the new text.
void set_edit_box_text(QWidget* box, const Text& text);

// Caret to the end, inserts there, scrolls to it; the insertion cannot be
// undone.
void append_edit_box_text(QWidget* box, const Text& text);

}  // namespace kavelo
