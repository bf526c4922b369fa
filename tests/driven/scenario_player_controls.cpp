// The player's steps on any window's controls by name: combo boxes, edit
// boxes, enabled states, the clipboard, the designer's preview and timer,
// and the code boxes against kavelo-gen run in a terminal.
#include <algorithm>
#include <string>
#include <vector>

#include "gbk_codec.h"
#include "generator_run.h"
#include "preview_probe.h"
#include "scenario_player.h"
#include "segment_pixels.h"
#include "step_checks.h"

namespace kavelo::storm {
namespace {

using namespace steps;

constexpr const char* kPreview = "图形按钮_预览";
constexpr const char* kDigitCount = "组合框_位数";  // rows 1 .. 8 digits
constexpr const char* kMainList = "组合框1";

// Line ends aside: a clipboard keeps the platform's own (the browser writes
// LF on Linux), the window's boxes CR LF.
std::string plain_lines(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

// Where two texts part: "line N: "A" against "B"".
std::string first_difference(const std::string& got, const std::string& want) {
    const std::vector<std::string> a = lines_of(got);
    const std::vector<std::string> b = lines_of(want);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(no line)";
        const std::string y = i < b.size() ? b[i] : "(no line)";
        if (x != y)
            return "line " + std::to_string(i + 1) + ": " + quoted(x) + ", not " + quoted(y);
    }
    return "the same lines, other line ends";
}

unsigned pattern(const std::string& field) {
    const std::optional<unsigned> bits = pattern_bits(field);
    if (!bits)
        throw StepFailed(quoted(field) +
                         " is no pattern: a character of the reference table, the same with "
                         "\".\", or \"=\" and segment letters");
    return *bits;
}

}  // namespace

int combo_item(const ControlPlace& combo, const std::string& item) {
    if (item.size() > 1 && item[0] == '#') return number(item.substr(1));
    const std::vector<std::string>& items = combo.items;
    if (const auto exact = std::find(items.begin(), items.end(), item); exact != items.end())
        return static_cast<int>(exact - items.begin());
    // An item's first word ("two-latch" for the preset with its description).
    int found = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].compare(0, item.size() + 1, item + " ") != 0) continue;
        if (found >= 0) throw StepFailed("more than one item of " + combo.name + " starts " + item);
        found = static_cast<int>(i);
    }
    if (found < 0) throw StepFailed(combo.name + " has no item " + quoted(item));
    return found;
}

int ScenarioPlayer::item_index(const std::string& combo, const std::string& item) const {
    return combo_item(layout_->control(combo), item);
}

int ScenarioPlayer::selection_of(const std::string& combo) const {
    if (const auto found = state_.combo_selections.find(combo);
        found != state_.combo_selections.end())
        return found->second;
    if (combo == kMainList) return state_.selection;
    throw StepFailed("the driver does not report the selection of " + combo);
}

bool ScenarioPlayer::enabled_of(const std::string& name) const {
    if (const auto found = state_.enabled.find(name); found != state_.enabled.end())
        return found->second;
    for (std::size_t pin = 0; pin < 8 && layout_ == &Layout::main(); ++pin)
        if (pin_box_name(pin) == name) return state_.pins_enabled.at(pin);
    throw StepFailed("the driver does not report whether " + name + " is enabled");
}

// The list opened with a click on its field, the item reached with Home and
// Down and taken with Enter, as `choose` does it on the main window's list;
// the combo then shows it, when it `stays` (an answer may clear it).
void ScenarioPlayer::select(const std::string& combo, const std::string& item, bool stays) {
    const int index = item_index(combo, item);
    click(combo);
    if (!state_.list_open) throw StepFailed("a click on " + combo + " does not open its list");
    key("Home");
    for (int i = 0; i < index; ++i) key("Down");
    key("Return");
    if (state_.list_open) throw StepFailed("Enter does not close the list of " + combo);
    if (stays && selection_of(combo) != index)
        throw StepFailed(combo + " shows row " + std::to_string(selection_of(combo)) + ", not " +
                         std::to_string(index));
}

// Each segment of a digit of the preview probed at its middle: lit exactly
// where the pattern lights it, the ghost's colour where only the ghost does.
// A turned display is seen the right way up (its codes turn the digits back),
// but each point sits at the top left of its digit. The picture is as wide as
// the digits 组合框_位数 gives.
void ScenarioPlayer::expect_preview(const std::vector<std::string>& args, bool turned) {
    const int digit = number(args[0]);
    if (digit < 1 || digit > 8) throw StepFailed("the preview's digits are 1 .. 8");
    const unsigned want = pattern(args[1]);
    const unsigned ghost = args.size() > 2 ? pattern(args[2]) & ~want : 0;
    const Rect& place = layout_->control(kPreview).rect;
    const auto count = state_.combo_selections.find(kDigitCount);
    const int digits = count != state_.combo_selections.end() ? count->second + 1 : 8;
    if (digit > digits)
        throw StepFailed("the display has " + std::to_string(digits) + " digits, not " + args[0]);
    const Point picture{place.left + preview_offset(place.width, digits), place.top};
    unsigned lit = 0;
    unsigned glowing = 0;
    const std::array<Point, 8> points = preview_points(digit, turned);
    for (unsigned segment = 0; segment < points.size(); ++segment) {
        act_at({picture.x + points[segment].x, picture.y + points[segment].y}, ActionKind::probe);
        if (!state_.pixel) throw StepSkipped("the driver cannot read the window's pixels");
        const Glow glow = glow_of(*state_.pixel);
        if (glow == Glow::lit) lit |= 1U << segment;
        if (glow == Glow::ghost) glowing |= 1U << segment;
    }
    if (lit != want || glowing != ghost)
        throw StepFailed("digit " + args[0] + " lights " + segment_letters(lit) + " (ghost " +
                         segment_letters(glowing) + "), not " + segment_letters(want) + " (ghost " +
                         segment_letters(ghost) + ")");
}

void ScenarioPlayer::expect_generated(const std::string& box, const std::string& file,
                                      const std::string& bytes) const {
    const std::optional<std::string> shown = encoding::utf8_to_gbk(text_of(box));
    if (!shown) throw StepFailed(box + " holds a text GBK lacks");
    if (*shown != bytes)
        throw StepFailed(box + " differs from kavelo-gen's " + file + " at " +
                         first_difference(*shown, bytes));
}

bool ScenarioPlayer::play_control_step(const ScenarioStep& step) {
    const std::string& action = step.action;
    const std::vector<std::string>& args = step.args;
    if (action == "select" || action == "answer") {
        count_of(args, 2, 2);
        select(args[0], args[1], action == "select");
    } else if (action == "selected") {
        count_of(args, 2, 2);
        const int want = item_index(args[0], args[1]);
        if (selection_of(args[0]) != want)
            throw StepFailed(args[0] + " shows row " + std::to_string(selection_of(args[0])) +
                             ", not " + std::to_string(want) + " (" + args[1] + ")");
    } else if (action == "edit") {
        count_of(args, 1, 2);
        replace_text(args[0], arg(args, 1));
        expect_equal(args[0], text_of(args[0]), arg(args, 1));
    } else if (action == "contains") {
        count_of(args, 2, 2);
        if (text_of(args[0]).find(args[1]) == std::string::npos)
            throw StepFailed(args[0] + " holds " + quoted(text_of(args[0])) + ", without " +
                             quoted(args[1]));
    } else if (action == "enabled" || action == "disabled") {
        count_of(args, 1, 100);
        const bool want = action == "enabled";
        for (const std::string& name : args)
            if (enabled_of(name) != want) throw StepFailed(name + " is not " + action);
    } else if (action == "clipboard") {
        count_of(args, 1, 2);
        if (!state_.clipboard) throw StepSkipped("the driver cannot read the clipboard");
        const bool same_as = args.size() == 2 && args[0] == "same-as";
        if (args.size() == 2 && !same_as)
            throw StepFailed("clipboard TEXT or clipboard same-as BOX");
        const std::string want = same_as ? text_of(args[1]) : args[0];
        if (plain_lines(*state_.clipboard) != plain_lines(want))
            throw StepFailed("the clipboard differs at " +
                             first_difference(plain_lines(*state_.clipboard), plain_lines(want)));
    } else if (action == "same-as-cli" || action == "same-as-command") {
        count_of(args, action == "same-as-cli" ? 2 : 3, action == "same-as-cli" ? 100 : 3);
        if (kavelo_gen_.empty()) throw StepSkipped("the test runs no kavelo-gen");
        const std::string bytes =
            action == "same-as-cli"
                ? generated_file(kavelo_gen_, {args.begin() + 2, args.end()}, args[1])
                : generated_file_of_command(kavelo_gen_, text_of(args[2]), args[1]);
        expect_generated(args[0], args[1], bytes);
    } else if (action == "preview" || action == "preview-turned") {
        count_of(args, 2, 3);
        expect_preview(args, action == "preview-turned");
    } else if (action == "tick") {
        count_of(args, 1, 1);
        Action tick;
        tick.kind = ActionKind::tick;
        tick.count = number(args[0]);
        if (tick.count < 1) throw StepFailed("tick waits for 1 tick or more");
        act(tick);
    } else {
        return false;
    }
    return true;
}

}  // namespace kavelo::storm
