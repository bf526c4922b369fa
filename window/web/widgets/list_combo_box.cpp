#include "widgets/list_combo_box.h"

#include <emscripten/emscripten.h>

#include "dom.h"
#include "drop_down_list.h"
#include "web_window.h"

namespace {

// The keys list_combo_box.js names, in the order of kavelo::ListKey.
constexpr int kKeyCount = static_cast<int>(kavelo::ListKey::other) + 1;

// An answer in one number for the page: the outcome, then the row + 1 and
// the top row, each in 12 bits (a list holds far fewer items).
int packed(const kavelo::ListAnswer& answer) {
    return static_cast<int>(answer.outcome) | ((answer.row + 1) & 0xFFF) << 4 |
           (answer.top & 0xFFF) << 16;
}

}  // namespace

namespace kavelo {

void set_list_metrics(int id, int index, const Record& record) {
    const int height = open_list_height(record, record.height);
    const int row = list_row_height(record);
    kv_set_list_metrics(id, index, height, row, rows_shown(height, kWebListFrame, row));
}

ListState WebWindow::list_state(int control, int selected, int open, int highlight, int top) const {
    const Record& r = records_.at(static_cast<std::size_t>(control));
    return {.count = static_cast<int>(r.items.size()),
            .selected = selected,
            .open = open != 0,
            .highlight = highlight,
            .top = top,
            .page = rows_shown(open_list_height(r, r.height), kWebListFrame, list_row_height(r))};
}

}  // namespace kavelo

// A key on combo box `control` of window `window`, whose list is in the
// state given: what the list does with it (see packed).
extern "C" EMSCRIPTEN_KEEPALIVE int kavelo_web_list_key(int window, int control, int key, int alt,
                                                        int ctrl, int character, int selected,
                                                        int open, int highlight, int top) {
    const kavelo::WebWindow* w = kavelo::web_window(window);
    if (w == nullptr || !w->is_combo_box(control) || key < 0 || key >= kKeyCount) return 0;
    const kavelo::ListKeyPress press{.key = static_cast<kavelo::ListKey>(key),
                                     .alt = alt != 0,
                                     .ctrl = ctrl != 0,
                                     .character = static_cast<char>(character & 0x7F)};
    return packed(kavelo::list_key(w->list_state(control, selected, open, highlight, top), press,
                                   w->items(control)));
}

// The list of combo box `control` opens (by a press on its field): where.
extern "C" EMSCRIPTEN_KEEPALIVE int kavelo_web_list_opened(int window, int control, int selected) {
    const kavelo::WebWindow* w = kavelo::web_window(window);
    if (w == nullptr || !w->is_combo_box(control)) return 0;
    return packed(kavelo::open_list(w->list_state(control, selected, 0, -1, 0)));
}
