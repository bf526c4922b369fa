// A combo box's drop-down list, decided once for every back end: how tall the
// open list is and its rows, which key highlights, chooses or dismisses, and
// how the open list scrolls. The browser draws its own list and does as told;
// the desktops patch their toolkit's list to these numbers and rules.
#pragma once

#include <vector>

#include "description.h"

namespace kavelo {

// One row of the list: the font's character height and a pixel, as a
// Windows list draws them. A back end that scales the font gives its height.
int list_row_height(int character_height);
// The same at 96 DPI, for the record's font.
int list_row_height(const Record& combo_box);

// The open list's height below the field: what the record's open height
// (field and list together) leaves below the field, or nothing.
int open_list_height(const Record& combo_box, int field_height);

// The rows the open list shows whole: its height within its frame, in rows.
// At least one.
int rows_shown(int list_height, int frame, int row_height);

enum class ListKey {
    up,
    down,
    left,
    right,
    home,
    end,
    page_up,
    page_down,
    enter,
    escape,
    f4,
    tab,
    character,
    other
};

struct ListKeyPress {
    ListKey key = ListKey::other;
    bool alt = false;
    bool ctrl = false;      // Ctrl or the system key: a shortcut, not the list's
    char character = '\0';  // for ListKey::character: the key's ASCII character
};

// The list as the back end has it now.
struct ListState {
    int count = 0;
    int selected = -1;  // the choice the closed field shows, -1 for none
    bool open = false;
    int highlight = -1;  // in the open list
    int top = 0;         // the first row the open list shows
    int page = 1;        // rows_shown
};

enum class ListOutcome {
    pass_on,    // not the list's key: it goes on (Enter, Esc on the closed list, Tab)
    taken,      // the list's key, which changes nothing (Down on the last row)
    open,       // the list opens (open_list below)
    highlight,  // the open list highlights `row`, and the field shows it, scrolled to `top`
    choose,     // `row` becomes the choice, the list closes, the list-item-selected event
    dismiss,    // the list closes without a choice: the field back to the choice
    leave,      // dismissed, and the key goes on (Tab moves the focus)
};

struct ListAnswer {
    ListOutcome outcome = ListOutcome::pass_on;
    int row = -1;
    int top = 0;

    bool operator==(const ListAnswer&) const = default;
};

// A key pressed while the combo box has the focus. The items (GBK) serve
// the letters: a character moves to the next item after the current one
// that starts with it, case ignored. On the closed list a move is a choice
// at once, and only a move.
ListAnswer list_key(const ListState& list, const ListKeyPress& press,
                    const std::vector<Text>& items);

// The list opens: the choice highlighted, at the top as far as the list
// allows.
ListAnswer open_list(const ListState& list);

// A click on row `row` of the open list chooses it; a press outside the list
// (beside it, on the field again) and the loss of the focus dismiss it.
ListAnswer click_row(int row);
ListAnswer dismissed();

// The first row shown once `row` is highlighted: scrolled as little as
// needed, by whole rows.
int top_showing(const ListState& list, int row);

}  // namespace kavelo
