// The storm's actions: what a user does, through SendInput, and what the
// model says it must change.
#include <algorithm>
#include <array>
#include <utility>

#include "bmp_image.h"
#include "gbk.h"
#include "input.h"
#include "segment_images.h"
#include "storm.h"
#include "widgets/list_combo_box.h"
#include "win32_window.h"

namespace kavelo::test {
namespace {

enum class Action {
    segment,
    segment_white,
    segment_double,
    list_keys,
    list_mouse,
    list_dismiss,
    unlock,
    confirm,
    generate,
    pin_edit,
};

const std::array<std::pair<Action, int>, 10> kWeights = {{
    {Action::segment, 22},
    {Action::segment_white, 6},
    {Action::segment_double, 5},
    {Action::list_keys, 10},
    {Action::list_mouse, 4},
    {Action::list_dismiss, 2},
    {Action::unlock, 7},
    {Action::confirm, 8},
    {Action::generate, 6},
    {Action::pin_edit, 30},
}};

// Segment buttons of a .. dp, and the shape each shows.
const std::array<SegmentShape, 8> kShapes = {
    SegmentShape::hbar, SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar,
    SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar, SegmentShape::dot,
};

std::string segment_name(std::size_t pin) { return "图形按钮" + std::to_string(pin + 1); }
std::string pin_box_name(std::size_t pin) { return "编辑框" + std::to_string(pin + 1); }

std::string point_text(POINT p) {
    std::string text = "(";
    text.append(std::to_string(p.x)).append(",").append(std::to_string(p.y)).append(")");
    return text;
}

// Where the shape's images are coloured: in both (the pixel is part of the
// segment whatever it shows) and in either (the faint edge pixels differ).
struct ShapeMask {
    int width = 0;
    int height = 0;
    std::vector<bool> in_both;
    std::vector<bool> in_either;

    [[nodiscard]] bool inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }
    [[nodiscard]] bool both(int x, int y) const {
        return inside(x, y) && in_both[static_cast<std::size_t>(y * width + x)];
    }
    [[nodiscard]] bool either(int x, int y) const {
        return inside(x, y) && in_either[static_cast<std::size_t>(y * width + x)];
    }
};

ShapeMask mask_of(SegmentShape shape) {
    const auto lit = decode_bmp(segment_image(shape, true));
    const auto unlit = decode_bmp(segment_image(shape, false));
    ShapeMask mask{lit->width, lit->height, {}, {}};
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const bool in_lit = lit->at(x, y) != 0xFFFFFFU;
            const bool in_unlit = unlit->at(x, y) != 0xFFFFFFU;
            mask.in_both.push_back(in_lit && in_unlit);
            mask.in_either.push_back(in_lit || in_unlit);
        }
    return mask;
}

const std::array<ShapeMask, 8>& masks() {
    static const std::array<ShapeMask, 8> all = [] {
        std::array<ShapeMask, 8> result;
        for (std::size_t pin = 0; pin < 8; ++pin) result[pin] = mask_of(kShapes[pin]);
        return result;
    }();
    return all;
}

}  // namespace

// Which segment the pixel at a screen point surely belongs to; -1 where it
// is white in every image, -2 where that depends on the images shown.
int Storm::segment_at(POINT screen) const {
    int found = -1;
    for (std::size_t pin = 0; pin < 8; ++pin) {
        RECT r{};
        GetWindowRect(win32_control(window_, gbk(segment_name(pin))), &r);
        const int x = screen.x - r.left;
        const int y = screen.y - r.top;
        if (!masks()[pin].either(x, y)) continue;
        if (found != -1 || !masks()[pin].both(x, y)) return -2;
        found = static_cast<int>(pin);
    }
    return found;
}

// The screen points the storm clicks: each segment's own pixels, and white
// pixels of its rectangle that lie on no segment.
void Storm::find_pixels() {
    for (std::size_t pin = 0; pin < 8; ++pin) {
        RECT r{};
        GetWindowRect(win32_control(window_, gbk(segment_name(pin))), &r);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const int on = segment_at({x, y});
                if (on == static_cast<int>(pin)) coloured_[pin].push_back({x, y});
                if (on == -1) white_[pin].push_back({x, y});
            }
    }
}

bool Storm::step() {
    // Any pin check that passes locks the pin boxes again: while they are
    // open, the user mostly edits them.
    if (model_.unlocked) {
        const std::size_t roll = pick(10);
        if (roll < 4) return edit_pin();
        if (roll < 5) return rewire();
    }
    int total = 0;
    for (const auto& [action, weight] : kWeights) total += weight;
    int roll = static_cast<int>(pick(static_cast<std::size_t>(total)));
    Action next = Action::segment;
    for (const auto& [action, weight] : kWeights) {
        if (roll < weight) {
            next = action;
            break;
        }
        roll -= weight;
    }
    switch (next) {
        case Action::segment:
            return click_segment(true, false);
        case Action::segment_white:
            return click_segment(false, false);
        case Action::segment_double:
            return click_segment(true, true);
        case Action::list_keys:
            return choose_with_keys();
        case Action::list_mouse:
            return choose_with_mouse();
        case Action::list_dismiss:
            return dismiss_list();
        case Action::unlock:
            if (!click_button("按钮_修改", "unlock")) return false;
            model_.unlocked = true;
            return true;
        case Action::confirm:
            if (!click_button("按钮_确认", "confirm")) return false;
            pin_map_passes();
            return true;
        case Action::generate:
            if (!click_button("按钮_生成断码表", "generate")) return false;
            if (!pin_map_passes()) return true;
            model_.output = gbk(code_table_text(model_.pins));
            if (model_.output.size() != 462)
                return fail("the expected table has " + std::to_string(model_.output.size()) +
                            " bytes, not 462");
            {
                // The engine's bits end as those of the last character, F.
                const Codes f = codes_of(character_pattern(15), model_.pins);
                model_.cathode_bits = f.cathode_bits;
                model_.anode_bits = f.anode_bits;
            }
            ++generations_;
            return true;
        case Action::pin_edit:
            return model_.unlocked ? edit_pin() : click_segment(true, false);
    }
    return true;
}

bool Storm::click_segment(bool coloured, bool twice) {
    const std::size_t pin = pick(8);
    const std::vector<POINT>& points = coloured ? coloured_[pin] : white_[pin];
    if (points.empty()) return click_segment(true, twice);
    const POINT at = points[pick(points.size())];
    log(twice      ? "segment double"
        : coloured ? "segment"
                   : "segment white",
        segment_name(pin) + " at " + point_text(at));
    if (twice) {
        double_click(at);
        toggled(coloured ? static_cast<int>(pin) : -1);
        // A message box from the first click takes the window's input while
        // it is up: the second click of the pair goes nowhere.
        if (expected_boxes_.empty()) toggled(coloured ? static_cast<int>(pin) : -1);
    } else {
        click(at);
        toggled(coloured ? static_cast<int>(pin) : -1);
    }
    return true;
}

bool Storm::open_list() {
    // A click on the field within the double-click time of the last one does
    // not open the list under Wine: a user's second try comes later.
    static ULONGLONG last_click = 0;
    const ULONGLONG ready = last_click + GetDoubleClickTime() + 20;
    if (GetTickCount64() < ready) pump(static_cast<int>(ready - GetTickCount64()));
    click(centre_of(combo_));
    last_click = GetTickCount64();
    if (!pump_until([this] { return SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0) != 0; }))
        return fail("the character list did not open");
    return true;
}

bool Storm::choose_with_keys() {
    const int moves = static_cast<int>(pick(7)) - 3;
    log("list keys", std::to_string(moves) + " rows from " + std::to_string(model_.selection));
    if (!open_list()) return false;
    for (int i = 0; i < (moves < 0 ? -moves : moves); ++i) key(moves < 0 ? VK_UP : VK_DOWN);
    key(VK_RETURN);
    const int row = std::clamp(model_.selection + moves, 0, 15);
    chosen(row);
    return true;
}

bool Storm::choose_with_mouse() {
    if (!open_list()) return false;
    pump(static_cast<int>(GetDoubleClickTime()) + 50);  // past the opening click
    HWND list = combo_list_of(combo_);
    RECT client{};
    GetClientRect(list, &client);
    std::vector<std::pair<int, RECT>> whole;  // the rows shown whole
    for (int row = 0; row < 16; ++row) {
        RECT item{};
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        if (item.top >= client.top && item.bottom <= client.bottom) whole.emplace_back(row, item);
    }
    if (whole.empty()) return fail("the open list shows no whole row");
    const auto& [row, item] = whole[pick(whole.size())];
    log("list mouse", "row " + std::to_string(row));
    click(on_screen(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2}));
    chosen(row);
    return true;
}

bool Storm::dismiss_list() {
    log("list dismiss", "open, then Escape");
    if (!open_list()) return false;
    key(VK_ESCAPE);
    // The closed list keeps the focus, and an arrow key there chooses at once.
    const int step = pick(2) == 0 ? 0 : (pick(2) == 0 ? -1 : 1);
    const int row = model_.selection + step;
    if (step == 0 || row < 0 || row > 15) return true;
    log("list arrow", step < 0 ? "up" : "down");
    key(step < 0 ? VK_UP : VK_DOWN);
    chosen(row);
    return true;
}

bool Storm::click_button(const char* name, const char* kind) {
    log(kind, std::string("click ") + name);
    click(centre_of(win32_control(window_, gbk(name))));
    return true;
}

// Gives the open pin boxes a new valid map, a random order of 0 .. 7.
bool Storm::rewire() {
    std::array<int, 8> order{0, 1, 2, 3, 4, 5, 6, 7};
    std::shuffle(order.begin(), order.end(), rng_);
    std::string bits;
    for (const int bit : order) bits += static_cast<char>('0' + bit);
    log("rewire", bits);
    for (std::size_t pin = 0; pin < 8; ++pin) {
        click(centre_of(win32_control(window_, gbk(pin_box_name(pin)))));
        key(VK_END);
        key(VK_BACK);
        key(static_cast<WORD>(bits[pin]));
        model_.pins[pin] = std::string(1, bits[pin]);
    }
    return true;
}

// Types into an open pin box: a box takes one character.
bool Storm::edit_pin() {
    const std::size_t pin = pick(8);
    // Mostly port bits; now and then a digit or letter out of range.
    static const std::string kTyped = "0123456789az";
    const char typed =
        pick(4) == 0 ? kTyped[pick(kTyped.size())] : static_cast<char>('0' + pick(8));
    // A letter key without Shift types the small letter.
    const WORD vk = static_cast<WORD>(typed >= 'a' ? typed - 'a' + 'A' : typed);
    std::string& text = model_.pins[pin];
    click(centre_of(win32_control(window_, gbk(pin_box_name(pin)))));
    switch (pick(4)) {
        case 0:  // typed after what is there: only an empty box takes it
            log("pin edit", pin_box_name(pin) + " type " + std::string(1, typed) + " at the end");
            key(VK_END);
            key(vk);
            if (text.empty()) text = std::string(1, typed);
            break;
        case 1:  // erased
            log("pin edit", pin_box_name(pin) + " erase");
            key(VK_END);
            key(VK_BACK);
            text.clear();
            break;
        default:  // replaced
            log("pin edit", pin_box_name(pin) + " replace by " + std::string(1, typed));
            key(VK_END);
            key(VK_BACK);
            key(vk);
            text = std::string(1, typed);
            break;
    }
    return true;
}

}  // namespace kavelo::test
