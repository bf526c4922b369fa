// A drop-down list: the system's COMBOBOX whose field shows the chosen item
// and takes no typing. Field and open list together are `open_height`
// pixels tall; the field keeps the description's height.
#pragma once

#include <windows.h>

#include "description.h"

namespace kavelo {

// Creates the combo box of `record` with its items and selection, hidden;
// nullptr on failure.
HWND create_list_combo_box(HWND parent, const Record& record, HFONT font, HINSTANCE instance);

// Gives the combo box `font` and sizes its field, list and rows for it to
// the record's place and size; again whenever the font changes. Above 96
// DPI the list ends after its last whole row.
void fit_list_combo_box(HWND combo, const Record& record, HFONT font);

// Makes the open list `list_height` pixels tall at most, ending after its
// last whole row.
void show_whole_rows(HWND combo, int width, int list_height);

// The list window of a combo box, or nullptr.
HWND combo_list_of(HWND combo);

// Selects item `index`; an index outside the list clears the selection. The
// system sends no notification for it.
void select_combo_item(HWND combo, int index);

}  // namespace kavelo
