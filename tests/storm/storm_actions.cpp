// The storm's actions: each picks what a user would do next, does it to the
// window through User, and applies to the model what it must have caused.
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <algorithm>
#include <array>

#include "characters.h"
#include "qt_window.h"
#include "storm.h"
#include "window.h"

namespace kavelo::storm {
namespace {

enum class Action {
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
const std::vector<std::pair<Action, int>> kWeights = {
    {Action::segment, 22},     {Action::segment_white, 6}, {Action::segment_double, 6},
    {Action::list_keys, 10},   {Action::list_mouse, 5},    {Action::list_arrow, 3},
    {Action::list_dismiss, 2}, {Action::unlock, 6},        {Action::confirm, 7},
    {Action::generate, 6},     {Action::pin_edit, 20},     {Action::rewire, 3},
    {Action::swap_pins, 4},
};

// Segment buttons for a .. dp, and the shape each shows.
const std::array<SegmentShape, 8> kShapes = {
    SegmentShape::hbar, SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar,
    SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar, SegmentShape::dot,
};

// Texts a user may put into a pin box: mostly port bits, and every kind of
// thing that is not one (letters, blanks, Chinese, full-width digits,
// characters GBK lacks, several characters at once, nothing).
const std::vector<QString>& pin_texts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> all;
        for (const char* utf8 :
             {"0", "1",  "2", "3",  "4", "5", "6",  "7",    "0",  "1",  "2",  "3",  "4",
              "5", "6",  "7", "8",  "9", "a", "Z",  " ",    "-",  "中", "段", "３", "€",
              "₩", "한", "😀", "𠀀", "é", "",  "12", "中文", "7😀", "07", "a1"})
            all.push_back(QString::fromUtf8(utf8));
        return all;
    }();
    return texts;
}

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

QString first_character(const QString& text) {
    const auto all = characters_of(text);
    return all.empty() ? QString() : all.front();
}

QString without_last_character(const QString& text) {
    const auto all = characters_of(text);
    return all.empty() ? QString() : text.left(text.size() - all.back().size());
}

}  // namespace

std::string segment_name(std::size_t pin) { return "图形按钮" + std::to_string(pin + 1); }
std::string pin_box_name(std::size_t pin) { return "编辑框" + std::to_string(pin + 1); }

bool Storm::step() {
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
            return click_segment(false, chance(30));
        case Action::segment_double:
            return click_segment(!chance(15), true);
        case Action::list_keys:
            return choose_with_keys();
        case Action::list_mouse:
            return choose_with_mouse();
        case Action::list_arrow:
            return arrow_on_closed_list();
        case Action::list_dismiss:
            return dismiss_list();
        case Action::unlock:
            return click_unlock();
        case Action::confirm:
            return click_confirm();
        case Action::generate:
            return click_generate();
        case Action::pin_edit:
            return edit_pin(pick(8), static_cast<Edit>(pick(6)),
                            pin_texts()[pick(pin_texts().size())]);
        case Action::rewire:
            return rewire();
        case Action::swap_pins:
            return swap_pins();
    }
    return true;
}

const SegmentPixels& Storm::pixels_of(std::size_t pin) const {
    return pixels_.at({kShapes[pin], model_.lit[pin]});
}

int Storm::segment_at(QPoint in_window) const {
    for (std::size_t pin = 0; pin < 8; ++pin) {
        const QWidget* button = user_.control(segment_name(pin).c_str());
        if (pixels_of(pin).is_coloured(button->mapFrom(qt_top_level(window_), in_window)))
            return static_cast<int>(pin);
    }
    return -1;
}

bool Storm::click_segment(bool coloured, bool twice) {
    const std::size_t pin = pick(8);
    const SegmentPixels& pixels = pixels_of(pin);
    const std::vector<QPoint>& points = coloured ? pixels.coloured : pixels.white;
    const QPoint at = points[pick(points.size())];
    const QWidget* button = user_.control(segment_name(pin).c_str());
    const QPoint in_window = button->mapTo(qt_top_level(window_), at);
    // A white pixel may lie on a neighbour's shape, where rectangles overlap.
    const int hit = segment_at(in_window);
    log(std::string(twice ? "segment double: " : "segment: ") + segment_name(pin) +
        (coloured ? " coloured" : " white") + " pixel (" + std::to_string(at.x()) + "," +
        std::to_string(at.y()) + "), on " +
        (hit < 0 ? "no segment" : segment_name(static_cast<std::size_t>(hit))));
    if (coloured && hit != static_cast<int>(pin))
        return fail("a coloured pixel of " + segment_name(pin) + " lies on another segment");
    if (!twice) {
        user_.click(button, at);
        toggled(hit);
        return true;
    }
    user_.double_click(button, at);
    toggled(hit);
    // The first click may have swapped in an image that leaves this pixel
    // white (lit and unlit images differ in faint edge pixels), so the second
    // lands where the new pictures say.
    toggled(segment_at(in_window));
    return true;
}

bool Storm::open_list() {
    const bool keyboard = QApplication::focusWidget() == user_.character_list() && chance(50);
    // A click counts as a choice only after the double-click time, so on a
    // stalled machine the list may close at the release; a user clicks again.
    if (!user_.open_list(keyboard) && (keyboard || !user_.open_list(false)))
        return fail(std::string("the character list did not open (") +
                    (keyboard ? "Alt+Down" : "click") + ")");
    if (user_.highlighted_row() != model_.selection)
        return fail("the open list highlights row " + std::to_string(user_.highlighted_row()) +
                    ", not the chosen " + std::to_string(model_.selection));
    return true;
}

bool Storm::choose_with_keys() {
    const int row = static_cast<int>(pick(16));
    log("list keys: choose row " + std::to_string(row));
    if (!open_list()) return false;
    user_.choose_with_keys(row);
    QApplication::processEvents();  // the queued list-item-selected event
    chosen(row);
    return true;
}

bool Storm::choose_with_mouse() {
    log("list mouse: open");
    if (!open_list()) return false;
    const auto [first, last] = user_.visible_rows();
    if (first < 0) return fail("the open list shows no whole row");
    const int row = first + static_cast<int>(pick(static_cast<std::size_t>(last - first) + 1));
    log("list mouse: click row " + std::to_string(row));
    user_.choose_with_mouse(row);
    QApplication::processEvents();
    chosen(row);
    return true;
}

// Up or Down on the closed list moves the choice by one row, and chooses
// only when it moved.
bool Storm::arrow_on_closed_list() {
    if (QApplication::focusWidget() != user_.character_list()) return choose_with_keys();
    const bool down = chance(50);
    log(std::string("list arrow: ") + (down ? "Down" : "Up") + " on the closed list");
    user_.key(down ? Qt::Key_Down : Qt::Key_Up);
    QApplication::processEvents();
    const int row = std::clamp(model_.selection + (down ? 1 : -1), 0, 15);
    if (row != model_.selection) chosen(row);
    return true;
}

bool Storm::dismiss_list() {
    log("list dismiss: open, F4");
    if (!open_list()) return false;
    user_.dismiss_list();
    QApplication::processEvents();
    return true;
}

bool Storm::click_confirm() {
    log("confirm: click 确认");
    user_.click_centre(user_.control("按钮_确认"));
    pin_map_passes();
    return true;
}

bool Storm::click_unlock() {
    log("unlock: click 修改");
    user_.click_centre(user_.control("按钮_修改"));
    model_.unlocked = true;
    return true;
}

bool Storm::click_generate() {
    log("generate: click 生成断码表");
    user_.click_centre(user_.control("按钮_生成断码表"));
    if (!pin_map_passes()) return true;
    std::string text;
    for (const std::string& line : code_table_lines(model_.pins))
        text += (text.empty() ? "" : "\r\n") + line;
    model_.output = text;
    // The engine's bits end as those of the last character, F.
    const Codes f = codes_of(character_pattern(15), model_.pins);
    model_.cathode_bits = f.cathode_bits;
    model_.anode_bits = f.anode_bits;
    model_.generated = true;
    ++generations_;
    return check_generated();
}

bool Storm::edit_pin(std::size_t pin, Edit edit, const QString& text) {
    log("pin edit: " + pin_box_name(pin) + " " + edit_name(edit) + " \"" + text.toStdString() +
        "\"");
    QWidget* box = user_.control(pin_box_name(pin).c_str());
    QWidget* focus_before = QApplication::focusWidget();
    user_.click_centre(box);
    if (!model_.unlocked) {
        if (QApplication::focusWidget() != focus_before)
            return fail("a click on a locked pin box moved the focus");
        return true;
    }
    if (QApplication::focusWidget() != box)
        return fail("a click on an open pin box did not focus it");
    // A pin box holds one character at most: what the user types, pastes or
    // commits is cut to the room left.
    QString& pin_text = model_.pins[pin];
    switch (edit) {
        case Edit::replace_typed:
            user_.key(Qt::Key_A, Qt::ControlModifier);
            user_.type(text);
            // The first key replaces the selection; each further one is refused.
            if (!text.isEmpty()) pin_text = first_character(text);
            break;
        case Edit::append_typed:
            user_.key(Qt::Key_End);
            user_.type(text);
            if (pin_text.isEmpty()) pin_text = first_character(text);
            break;
        case Edit::pasted:
            user_.key(Qt::Key_A, Qt::ControlModifier);
            user_.paste(text);
            pin_text = first_character(text);
            break;
        case Edit::committed:
            user_.key(Qt::Key_A, Qt::ControlModifier);
            user_.commit_input(text);
            if (!text.isEmpty())
                pin_text = first_character(text);  // an empty commit changes nothing
            break;
        case Edit::backspace:
            user_.key(Qt::Key_End);
            user_.key(Qt::Key_Backspace);
            pin_text = without_last_character(pin_text);
            break;
        case Edit::cleared:
            user_.key(Qt::Key_A, Qt::ControlModifier);
            user_.key(Qt::Key_Delete);
            pin_text.clear();
            break;
    }
    return true;
}

// The user rewires the display: unlocks the map and types a new port bit
// into every pin box.
bool Storm::rewire() {
    std::array<int, 8> bits{0, 1, 2, 3, 4, 5, 6, 7};
    std::shuffle(bits.begin(), bits.end(), rng_);
    if (!model_.unlocked && !click_unlock()) return false;
    for (std::size_t pin = 0; pin < 8; ++pin)
        if (!edit_pin(pin, Edit::replace_typed, QString::number(bits[pin]))) return false;
    return true;
}

// The user swaps the wires of two pins, copying each text into the other box.
bool Storm::swap_pins() {
    const std::size_t first = pick(8);
    const std::size_t second = (first + 1 + pick(7)) % 8;
    if (!model_.unlocked && !click_unlock()) return false;
    const QString a = model_.pins[first];
    const QString b = model_.pins[second];
    return edit_pin(first, Edit::pasted, b) && edit_pin(second, Edit::pasted, a);
}

}  // namespace kavelo::storm
