// The storm's actions: each picks what a user would do next, sends it to the
// window through the driver, and applies to the model what it must cause.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "storm.h"
#include "utf8.h"

namespace kavelo::storm {
namespace {

enum class Kind {
    segment,
    segment_white,
    segment_double,
    list_keys,
    list_mouse,
    list_arrow,
    list_dismiss,
    unlock,
    confirm,
    generate,
    pin_edit,
    rewire,
    swap_pins,
};

// How often each action comes: mostly segment clicks, list choices and pin
// edits, as a user works.
constexpr std::array<std::pair<Kind, int>, 13> kWeights = {{
    {Kind::segment, 22},
    {Kind::segment_white, 6},
    {Kind::segment_double, 6},
    {Kind::list_keys, 10},
    {Kind::list_mouse, 5},
    {Kind::list_arrow, 3},
    {Kind::list_dismiss, 2},
    {Kind::unlock, 6},
    {Kind::confirm, 7},
    {Kind::generate, 6},
    {Kind::pin_edit, 20},
    {Kind::rewire, 3},
    {Kind::swap_pins, 4},
}};

constexpr const char* kList = "组合框1";

const char* edit_name(Edit edit) {
    switch (edit) {
        case Edit::replace_typed:
            return "select all, type";
        case Edit::append_typed:
            return "End, type";
        case Edit::pasted:
            return "select all, paste";
        case Edit::committed:
            return "select all, input method commits";
        case Edit::backspace:
            return "End, Backspace";
        case Edit::cleared:
            return "select all, Delete";
    }
    return "?";
}

std::string point_text(Point p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

}  // namespace

const std::vector<std::string>& Storm::pin_texts() const { return texts_; }

bool Storm::step() {
    int total = 0;
    for (const auto& [kind, weight] : kWeights) total += weight;
    int roll = static_cast<int>(pick(static_cast<std::size_t>(total)));
    Kind next = Kind::segment;
    for (const auto& [kind, weight] : kWeights) {
        if (roll < weight) {
            next = kind;
            break;
        }
        roll -= weight;
    }
    switch (next) {
        case Kind::segment:
            return click_segment(true, false);
        case Kind::segment_white:
            return click_segment(false, chance(30));
        case Kind::segment_double:
            return click_segment(!chance(15), true);
        case Kind::list_keys:
            return choose_with_keys();
        case Kind::list_mouse:
            return choose_with_mouse();
        case Kind::list_arrow:
            return arrow_on_closed_list();
        case Kind::list_dismiss:
            return dismiss_list();
        case Kind::unlock:
            if (!click_button("按钮_修改", "unlock")) return false;
            model_.unlock();
            return true;
        case Kind::confirm:
            if (!click_button("按钮_确认", "confirm")) return false;
            model_.confirm();
            return true;
        case Kind::generate:
            if (!click_button("按钮_生成断码表", "generate")) return false;
            if (model_.generate()) ++generations_;
            return true;
        case Kind::pin_edit: {
            const std::size_t pin = pick(8);
            const auto edit = static_cast<Edit>(pick(6));
            return edit_pin(pin, edit, pin_texts()[pick(pin_texts().size())]);
        }
        case Kind::rewire:
            return rewire();
        case Kind::swap_pins:
            return swap_pins();
    }
    return true;
}

bool Storm::click_segment(bool coloured, bool twice) {
    const std::size_t pin = pick(8);
    const SegmentPixels& pixels = pixels_of(pin, model_.lit);
    const std::vector<Point>& points = coloured ? pixels.coloured_points : pixels.white_points;
    const Point p = points[pick(points.size())];
    const Rect& rect = control(segment_name(pin)).rect;
    const Point at{rect.left + p.x, rect.top + p.y};
    // A white pixel may lie on a neighbour's shape, where rectangles overlap.
    const int hit = segment_at(at, model_.lit);
    log(twice ? "segment double" : "segment",
        segment_name(pin) + (coloured ? " coloured" : " white") + " pixel " + point_text(p) +
            ", on " + (hit < 0 ? "no segment" : segment_name(static_cast<std::size_t>(hit))));
    if (coloured && hit != static_cast<int>(pin))
        return fail("a coloured pixel of " + segment_name(pin) + " lies on another segment");
    Action action;
    action.kind = twice ? ActionKind::double_click : ActionKind::click;
    action.at = at;
    perform(action);
    model_.toggled(hit);
    // A message box from the first click takes the window's input while it
    // is up: the second click of the pair then goes nowhere. Otherwise it
    // lands where the new pictures say (lit and unlit images differ in faint
    // edge pixels).
    if (twice && model_.expected_boxes.empty()) model_.toggled(segment_at(at, model_.lit));
    return true;
}

bool Storm::open_list() {
    const bool keyboard = look().focus == std::optional<std::string>(kList) && chance(50);
    if (keyboard) {
        key("ArrowDown", {"Alt"});
    } else {
        click(control(kList).rect.centre());
    }
    // A click counts as a choice only after the double-click time, so on a
    // stalled machine the list may close at the release; a user clicks again.
    if (!look().list_open && !keyboard) click(control(kList).rect.centre());
    if (!look().list_open)
        return fail(std::string("the character list did not open (") +
                    (keyboard ? "Alt+Down" : "click") + ")");
    if (look().list_highlight != model_.selection)
        return fail("the open list highlights row " + std::to_string(look().list_highlight) +
                    ", not the chosen " + std::to_string(model_.selection));
    return true;
}

// In the open list: the fewest presses to `row`, arrows from the highlighted
// row or Home or End first, then Enter.
bool Storm::choose_with_keys() {
    const int row = static_cast<int>(pick(16));
    log("list keys", "choose row " + std::to_string(row));
    if (!open_list()) return false;
    constexpr int kLast = 15;
    int at = model_.selection;
    if (row < std::abs(row - at)) {
        key("Home");
        at = 0;
    } else if (kLast - row < std::abs(row - at)) {
        key("End");
        at = kLast;
    }
    for (; at < row; ++at) key("ArrowDown");
    for (; at > row; --at) key("ArrowUp");
    key("Enter");
    model_.chosen(row);
    return true;
}

bool Storm::choose_with_mouse() {
    log("list mouse", "open");
    if (!open_list()) return false;
    const std::vector<ListRow> rows = look().list_rows;
    if (rows.empty()) return fail("the open list shows no whole row");
    const ListRow& row = rows[pick(rows.size())];
    if (row.row < 0 || row.row > 15)
        return fail("the open list shows a row " + std::to_string(row.row));
    log_.back() += ", click row " + std::to_string(row.row);
    click(row.centre);
    model_.chosen(row.row);
    return true;
}

// Up or Down on the closed list moves the choice by one row, and chooses
// only when it moved.
bool Storm::arrow_on_closed_list() {
    if (look().focus != std::optional<std::string>(kList)) return choose_with_keys();
    const bool down = chance(50);
    log("list arrow", std::string(down ? "Down" : "Up") + " on the closed list");
    key(down ? "ArrowDown" : "ArrowUp");
    const int row = std::clamp(model_.selection + (down ? 1 : -1), 0, 15);
    if (row != model_.selection) model_.chosen(row);
    return true;
}

// Opens the list, perhaps moves the highlight, and closes it without a
// choice: Escape, F4 (only where the highlight has not moved: F4 takes it on
// Windows) or a click beside it. The field keeps the character last chosen.
bool Storm::dismiss_list() {
    const int moves = static_cast<int>(pick(3));
    const bool down = chance(50);
    const int way = static_cast<int>(pick(3));
    const char* how = way == 0 ? "Escape" : (way == 1 && moves == 0 ? "F4" : "a click beside it");
    log("list dismiss", "open, " + std::to_string(moves) + (down ? " down, " : " up, ") + how);
    if (!open_list()) return false;
    for (int i = 0; i < moves; ++i) key(down ? "ArrowDown" : "ArrowUp");
    if (way == 0) {
        key("Escape");
    } else if (way == 1 && moves == 0) {
        key("F4");
    } else {
        click(control("标签1").rect.centre());
    }
    return true;
}

bool Storm::click_button(const char* name, const char* kind) {
    log(kind, std::string("click ") + name);
    click(control(name).rect.centre());
    return true;
}

// Select all the way a user does: Control+A, or Home then Shift+End.
void Storm::select_all_of_pin() {
    if (chance(50)) {
        key("KeyA", {"Control"});
    } else {
        key("Home");
        key("End", {"Shift"});
    }
}

bool Storm::edit_pin(std::size_t pin, Edit edit, const std::string& text) {
    if ((edit == Edit::pasted && !capabilities_.paste) ||
        (edit == Edit::committed && !capabilities_.commit))
        edit = Edit::replace_typed;
    // Nothing on the clipboard is not a paste a user makes.
    if (edit == Edit::pasted && text.empty()) edit = Edit::cleared;
    log("pin edit", pin_box_name(pin) + " " + edit_name(edit) + " \"" + text + "\"");
    const std::optional<std::string> focus_before = look().focus;
    click(control(pin_box_name(pin)).rect.centre());
    const std::optional<std::string> focus = look().focus;
    if (!model_.unlocked) {
        if (focus_before && focus && *focus != *focus_before)
            return fail("a click on a locked pin box moved the focus to " + *focus);
        return true;
    }
    if (focus && *focus != pin_box_name(pin))
        return fail("a click on an open pin box did not focus it (the focus is on \"" + *focus +
                    "\")");
    // A pin box holds one character at most: what the user types, pastes or
    // commits is cut to the room left.
    std::string& pin_text = model_.pins.at(pin);
    Action input;
    input.text = text;
    switch (edit) {
        case Edit::replace_typed:
            select_all_of_pin();
            input.kind = ActionKind::type;
            // The first key replaces the selection; each further one is refused.
            if (!text.empty()) pin_text = first_character(text);
            break;
        case Edit::append_typed:
            key("End");
            input.kind = ActionKind::type;
            if (pin_text.empty()) pin_text = first_character(text);
            break;
        case Edit::pasted:
            select_all_of_pin();
            input.kind = ActionKind::paste;
            pin_text = first_character(text);
            break;
        case Edit::committed:
            select_all_of_pin();
            input.kind = ActionKind::commit;
            if (!text.empty()) pin_text = first_character(text);  // an empty commit changes nothing
            break;
        case Edit::backspace:
            key("End");
            key("Backspace");
            pin_text = without_last_character(pin_text);
            return true;
        case Edit::cleared:
            select_all_of_pin();
            key("Delete");
            pin_text.clear();
            return true;
    }
    if (!text.empty()) perform(input);
    return true;
}

// The user rewires the display: unlocks the map and types a new port bit
// into every pin box.
bool Storm::rewire() {
    std::array<int, 8> bits{0, 1, 2, 3, 4, 5, 6, 7};
    std::shuffle(bits.begin(), bits.end(), rng_);
    std::string order;
    for (const int bit : bits) order += std::to_string(bit);
    log("rewire", order);
    if (!model_.unlocked) {
        click(control("按钮_修改").rect.centre());
        model_.unlock();
    }
    for (std::size_t pin = 0; pin < 8; ++pin)
        if (!edit_pin(pin, Edit::replace_typed, std::to_string(bits.at(pin)))) return false;
    return true;
}

// The user swaps the wires of two pins, copying each text into the other box.
bool Storm::swap_pins() {
    const std::size_t first = pick(8);
    const std::size_t second = (first + 1 + pick(7)) % 8;
    log("swap pins", pin_box_name(first) + " and " + pin_box_name(second));
    if (!model_.unlocked) {
        click(control("按钮_修改").rect.centre());
        model_.unlock();
    }
    const std::string a = model_.pins.at(first);
    const std::string b = model_.pins.at(second);
    return edit_pin(first, Edit::pasted, b) && edit_pin(second, Edit::pasted, a);
}

}  // namespace kavelo::storm
