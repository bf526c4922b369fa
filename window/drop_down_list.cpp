/*
 * Answers each key, click or loss of focus on a drop-down list with a ListAnswer, and works out
 * its row and scroll arithmetic. Nothing is stored here: the caller passes its ListState in and
 * applies the outcome, row and top that come back. list_key sorts out modifiers first, then the
 * closed or open list, and leaves the target row to moved_to and the scrolling to top_showing.
 */
#include "drop_down_list.h"

#include <algorithm>

#include "window_fonts.h"

namespace kavelo {
namespace {

// Folds ASCII letters only; any other byte, GBK lead bytes included, comes back unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The next item after `from`, round the end, that starts with `c`; -1 for none.
int item_starting_with(const std::vector<Text>& items, char c, int from) {
    // Signed, because `from` is -1 when nothing is chosen: the first step then tries row 0. The
    // last step returns to `from` itself, so a sole match yields the current row.
    const int n = static_cast<int>(items.size());
    for (int step = 1; step <= n; ++step) {
        const int i = ((from + step) % n + n) % n;
        const Text& item = items[static_cast<std::size_t>(i)];
        if (!item.empty() && lower(item.front()) == lower(c)) return i;
    }
    return -1;
}

// Where a moving key takes the highlight (or, closed, the choice) from `at`;
// -1 when the key moves nothing. PageDown goes to the last row shown, or a
// page on from there; PageUp the same upwards, as a Windows list pages.
int moved_to(const ListState& list, const ListKeyPress& press, const std::vector<Text>& items) {
    const int last = list.count - 1;
    const int at = list.open ? list.highlight : list.selected;
    const int page = std::max(1, list.page);
    // A closed list has no rows on show, so a page is counted from the choice itself.
    const int top = list.open ? list.top : std::max(0, at);
    int to = at;
    switch (press.key) {
        case ListKey::up:
        case ListKey::left:
            to = at - 1;
            break;
        case ListKey::down:
        case ListKey::right:
            to = at + 1;
            break;
        case ListKey::home:
            to = 0;
            break;
        case ListKey::end:
            to = last;
            break;
        case ListKey::page_down:
            // With top 0 and page 8, row 3 goes to 7, and row 7 on to 14.
            to = at >= top + page - 1 ? at + page - 1 : top + page - 1;
            break;
        case ListKey::page_up:
            to = at <= top ? at - (page - 1) : top;
            break;
        case ListKey::character:
            to = item_starting_with(items, press.character, at);
            if (to < 0) return -1;
            break;
        default:
            return -1;
    }
    // Needs at least one item, which list_key has checked. With nothing chosen, Up gives -2 and
    // lands on row 0.
    return std::clamp(to, 0, last);
}

// Must name the same keys as moved_to: list_key asks here first, so a later -1 can only mean a
// character that starts no item.
bool moves(ListKey key) {
    switch (key) {
        case ListKey::up:
        case ListKey::down:
        case ListKey::left:
        case ListKey::right:
        case ListKey::home:
        case ListKey::end:
        case ListKey::page_up:
        case ListKey::page_down:
        case ListKey::character:
            return true;
        default:
            return false;
    }
}

bool toggles(const ListKeyPress& press) {
    return press.key == ListKey::f4 ||
           (press.alt && (press.key == ListKey::up || press.key == ListKey::down));
}

}  // namespace

int list_row_height(int character_height) { return character_height + 1; }

int list_row_height(const Record& combo_box) {
    return list_row_height(font_of(combo_box).pixel_height);
}

int open_list_height(const Record& combo_box, int field_height) {
    return std::max(0, combo_box.open_height - field_height);
}

// A height of 100 with a frame of 2 and rows of 17 shows 5 rows; the sixth would be cut.
int rows_shown(int list_height, int frame, int row_height) {
    if (row_height <= 0) return 1;
    return std::max(1, (list_height - frame) / row_height);
}

int top_showing(const ListState& list, int row) {
    const int page = std::max(1, list.page);
    int top = list.top;
    if (row < top) top = row;
    if (row >= top + page) top = row - page + 1;
    // Leaves no blank rows below the last item: 10 items at 5 a page scroll to top 5 at most.
    return std::clamp(top, 0, std::max(0, list.count - page));
}

ListAnswer open_list(const ListState& list) {
    ListState opened = list;
    // Asks for the choice as first row and lets top_showing pull it back: choice 8 of 10, page 5,
    // opens at top 5.
    opened.top = std::max(0, list.selected);
    return {ListOutcome::open, list.selected, top_showing(opened, list.selected)};
}

ListAnswer click_row(int row) { return {ListOutcome::choose, row, 0}; }

ListAnswer dismissed() { return {ListOutcome::dismiss, -1, 0}; }

ListAnswer list_key(const ListState& list, const ListKeyPress& press,
                    const std::vector<Text>& items) {
    // Alt+Up and Alt+Down are spared here because they open and close the list.
    const bool shortcut = press.ctrl || (press.alt && !toggles(press));
    if (list.count <= 0 || shortcut) return {};
    if (!list.open) {
        // Comes before moves(), which would take Alt+Down for a plain Down.
        if (toggles(press)) return open_list(list);
        if (!moves(press.key)) return {};
        const int to = moved_to(list, press, items);
        if (to < 0 || to == list.selected) return {ListOutcome::taken, list.selected, list.top};
        return {ListOutcome::choose, to, list.top};
    }
    if (toggles(press) || press.key == ListKey::escape) return dismissed();
    if (press.key == ListKey::tab) return {ListOutcome::leave, -1, list.top};
    if (press.key == ListKey::enter)
        return list.highlight >= 0 ? click_row(list.highlight) : dismissed();
    if (!moves(press.key)) return {};
    const int to = moved_to(list, press, items);
    // Reports the key as used, so that it does not go on to another control.
    if (to < 0 || to == list.highlight) return {ListOutcome::taken, list.highlight, list.top};
    return {ListOutcome::highlight, to, top_showing(list, to)};
}

}  // namespace kavelo
