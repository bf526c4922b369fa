/*
 * Plays the steps of a scenario on a driver and stops at the first one that does not hold. play
 * takes the opening state and hands each step to play_step, which either sends input through act
 * or compares the state that the last act left in state_. Message boxes reported along the way
 * gather in answered_ until a message step takes them, and one that nobody expected fails the next
 * user action or the scenario's end. A failed or skipped step is thrown as an exception, and play
 * turns it into the result.
 */
#include "scenario_player.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>
#include <utility>

#include "expectations.h"
#include "gbk_codec.h"
#include "layout.h"
#include "segment_pixels.h"
#include "step_checks.h"
#include "xp_colours.h"

namespace kavelo::storm {
namespace {

using namespace steps;

// A character's position here is its row in the list: 0 is row 0, A is row 10, F is row 15. The
// case matters, so "b" is found and "B" is not.
constexpr std::string_view kCharacters = "0123456789AbcdEF";
constexpr const char* kList = "组合框1";
// In the order of state_.codes and of the four fields of a codes step; text_of and the codes step
// both go by the index.
constexpr std::array<const char*, 4> kCodeBoxes = {"编辑框_共阴2", "编辑框_共阴", "编辑框_共阳2",
                                                   "编辑框_共阳"};
constexpr const char* kOutput = "编辑框_常用";

// The pin (0 .. 7) whose box is `name`, or -1.
int pin_of_box(const std::string& name) {
    for (std::size_t pin = 0; pin < 8; ++pin)
        if (pin_box_name(pin) == name) return static_cast<int>(pin);
    return -1;
}

// The pin (0 .. 7) whose segment button is `name`, or -1, which aim takes as a sign to use the
// plain middle of the control.
int pin_of_segment(const std::string& name) {
    for (std::size_t pin = 0; pin < 8; ++pin)
        if (segment_name(pin) == name) return static_cast<int>(pin);
    return -1;
}

// Segments missing from a short string stay dark, and characters past the eighth are ignored.
LitSegments lit_of(const std::string& segments) {
    LitSegments lit{};
    for (std::size_t pin = 0; pin < lit.size() && pin < segments.size(); ++pin)
        lit.at(pin) = segments[pin] == '1';
    return lit;
}

// The coloured pixel nearest the middle of a segment's image: a click there
// lands on its shape, not on the white seen through.
Point shape_middle(const SegmentPixels& pixels) {
    // Compares squared distances, which order the points as the distances would and need no root.
    // A distance of -1 marks that no point has been taken yet; of several equally near, the first
    // is kept. An image without coloured points gives its middle.
    const Point middle{pixels.width / 2, pixels.height / 2};
    Point best = middle;
    long best_distance = -1;
    for (const Point p : pixels.coloured_points) {
        const long dx = p.x - middle.x;
        const long dy = p.y - middle.y;
        const long distance = dx * dx + dy * dy;
        if (best_distance < 0 || distance < best_distance) {
            best = p;
            best_distance = distance;
        }
    }
    return best;
}

// The most fields the step may have: a commit may give a composition after its text, a paste has
// its text alone.
std::size_t paste_or_commit_fields(const std::string& action) { return action == "commit" ? 2 : 1; }

// The steps before which no message box may be waiting. Checks are not among them, so a table can
// look at the window's state between the action that brought a box and the message step that
// expects it.
bool is_user_action(const std::string& action) {
    static const std::vector<std::string> actions = {
        "choose", "pick",  "click", "click-at", "double-click", "press",  "release",
        "type",   "close", "keys",  "paste",    "commit",       "select", "edit"};
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

std::string rgb_text(const Rgb& c) {
    return "rgb(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// The pin index of each pin box named, which must be one.
std::vector<int> pins_named(const std::vector<std::string>& boxes) {
    std::vector<int> pins;
    for (const std::string& box : boxes) {
        const int pin = pin_of_box(box);
        if (pin < 0) throw StepFailed(box + " is no pin box");
        pins.push_back(pin);
    }
    return pins;
}

}  // namespace

// Reads one coordinate of a point, counted from the control's left or top edge. For a control 100
// wide, "w" is 100, "w/2" is 50, "w-3" is 97 and "w+2" is 102, while "7" is simply 7. The letter
// must be the one of this direction, so an h given for x is refused, as is "w-" without digits.
int coordinate(const std::string& field, char size_letter, int size) {
    if (!field.empty() && field[0] == size_letter) {
        const std::string rest = field.substr(1);
        if (rest.empty()) return size;
        if (rest == "/2") return size / 2;
        const bool digits =
            rest.size() > 1 && rest.find_first_not_of("0123456789", 1) == std::string::npos;
        if (digits && rest[0] == '-') return size - number(rest.substr(1));
        if (digits && rest[0] == '+') return size + number(rest.substr(1));
    } else if (field.find_first_not_of("-0123456789") == std::string::npos) {
        return number(field);
    }
    throw StepFailed(quoted(field) + " is no point of the control: a number, " + size_letter +
                     "-N, " + size_letter + "+N or " + size_letter + "/2");
}

// Turns a key as the table writes it into an action with the driver's names: "ctrl+a" becomes KeyA
// with the modifier Control. Names are compared with their case, so "Ctrl+a" and "A" are refused.
// The exception thrown for an unknown name makes the scenario fail in play.
Action key_action(const std::string& keysym) {
    static const std::map<std::string, std::string> modifiers = {
        {"shift", "Shift"}, {"alt", "Alt"}, {"ctrl", "Control"}, {"control", "Control"}};
    static const std::map<std::string, std::string> keys = {
        {"Escape", "Escape"},  {"Tab", "Tab"},          {"Return", "Enter"},
        {"space", " "},        {"Down", "ArrowDown"},   {"Up", "ArrowUp"},
        {"Left", "ArrowLeft"}, {"Right", "ArrowRight"}, {"BackSpace", "Backspace"},
        {"Delete", "Delete"},  {"Home", "Home"},        {"End", "End"},
        {"F4", "F4"},
    };
    Action action;
    action.kind = ActionKind::key;
    std::string rest = keysym;
    // Takes one modifier off the front each time round. A plus at the very end has no key after it
    // and stops the loop, so "ctrl+" reaches the search below whole and is refused there.
    for (auto plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size();
         plus = rest.find('+')) {
        const auto modifier = modifiers.find(rest.substr(0, plus));
        if (modifier == modifiers.end()) throw std::invalid_argument("no modifier in " + keysym);
        action.modifiers.push_back(modifier->second);
        rest = rest.substr(plus + 1);
    }
    if (const auto found = keys.find(rest); found != keys.end()) {
        action.key = found->second;
    } else if (rest.size() == 1 && rest[0] >= 'a' && rest[0] <= 'z') {
        action.key = std::string("Key") + static_cast<char>(rest[0] - 'a' + 'A');
    } else if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9') {
        action.key = "Digit" + rest;
    } else {
        throw std::invalid_argument("no key named " + keysym);
    }
    return action;
}

// Splits at CR LF alone; a single LF stays within its line. The result has at least one line, and
// a text that ends in a line break has an empty last one: "a\r\nb\r\n" gives "a", "b" and "".
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find("\r\n", start);
        // At the last line end is npos, and npos minus start is a count that substr cuts down to
        // what is left.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

ScenarioPlayer::ScenarioPlayer(Driver& driver, std::string back_end, Capabilities capabilities)
    : driver_(driver), back_end_(std::move(back_end)), capabilities_(capabilities) {}

// Plays a scenario on a window that the caller has already started. Each outcome comes back as a
// result: the exceptions derived from std::exception end here, with the table line in the message
// of a failure.
ScenarioResult ScenarioPlayer::play(const Scenario& scenario) {
    if (!scenario.plays_on(back_end_))
        return {ScenarioResult::Outcome::skipped, "for other back ends than " + back_end_};
    // The player is used for many scenarios, and a box left over from the one before must not
    // count in this one.
    answered_.clear();
    std::string where = "the scenario's start";
    try {
        layout_ = &Layout::named(scenario.window, descriptions_);
        state_ = driver_.observe();
        // Boxes that came while the program started count like later ones, so an unexpected one
        // fails the first user action.
        answered_ = std::move(state_.answered_boxes);
        for (const ScenarioStep& step : scenario.steps) {
            where = "table line " + std::to_string(step.line) + ": " + step.action;
            for (const std::string& a : step.args) where += " " + a;
            play_step(step);
        }
        where = "the scenario's end";
        // Without this a box brought by the last step would go unnoticed, since no further user
        // action would look for it.
        expect_no_box("the end");
        return {};
    } catch (const StepSkipped& e) {
        // Handlers are tried in order, so this one stands before the general one. A skipped step
        // ends the whole scenario as skipped, even if the steps before it held.
        return {ScenarioResult::Outcome::skipped, e.what()};
    } catch (const std::exception& e) {
        return {ScenarioResult::Outcome::failed, where + ": " + e.what()};
    }
}

// Each input goes through here. state_ is replaced by the state after the action, so references
// and iterators into the old one must not be used afterwards; the answered boxes are added to
// those already gathered, because one step may act several times.
void ScenarioPlayer::act(const Action& action) {
    driver_.perform(action);
    state_ = driver_.observe();
    answered_.insert(answered_.end(), state_.answered_boxes.begin(), state_.answered_boxes.end());
}

// Looks among the texts reported by name first, then among the main window's own fields: pins,
// codes and output. A box that none of them has fails the step rather than reading as empty.
std::string ScenarioPlayer::text_of(const std::string& name) const {
    // A driver that reports edit boxes by name: every window's boxes alike.
    if (const auto found = state_.edit_texts.find(name); found != state_.edit_texts.end())
        return found->second;
    if (const int pin = pin_of_box(name); pin >= 0) return state_.pins.at(pin);
    for (std::size_t i = 0; i < kCodeBoxes.size(); ++i)
        if (name == kCodeBoxes.at(i)) return state_.codes.at(i);
    if (name == kOutput) return state_.output;
    throw StepFailed("the drivers do not read the text of " + name);
}

// The control's middle; on a segment button, the middle of its shape.
Point ScenarioPlayer::aim(const std::string& name) const {
    const ControlPlace& place = layout_->control(name);
    // The segment buttons of any window show the segment images.
    if (const int pin = pin_of_segment(name);
        pin >= 0 && place.kind == ControlKind::picture_button) {
        // The image is the one for the segments now lit, so the point goes by the latest state. It
        // is counted from the image's corner and has to be moved by the button's place in the
        // window.
        const Point in_image = shape_middle(pixels_of(pin, lit_of(state_.segments)));
        return {place.rect.left + in_image.x, place.rect.top + in_image.y};
    }
    return place.rect.centre();
}

void ScenarioPlayer::act_at(Point at, ActionKind kind) {
    Action action;
    action.kind = kind;
    action.at = at;
    act(action);
}

// Takes the control, x and y from the first three fields, so a pixel step can pass its four fields
// as they are. On a control at left 20 and 100 wide, "w-3" gives 117.
Point ScenarioPlayer::point_in(const std::vector<std::string>& args) const {
    const Rect& rect = layout_->control(args.at(0)).rect;
    return {rect.left + coordinate(args.at(1), 'w', rect.width),
            rect.top + coordinate(args.at(2), 'h', rect.height)};
}

// Looks the colour's name up before it probes, so that a name the data lacks is a failure of the
// table even with a driver that cannot read pixels. The colours must then be equal in all three
// channels.
void ScenarioPlayer::expect_pixel(const std::vector<std::string>& args) {
    const std::optional<Rgb> want = xp_colour(args.at(3));
    if (!want) throw StepFailed("the XP look's data has no colour " + quoted(args[3]));
    act_at(point_in(args), ActionKind::probe);
    if (!state_.pixel) throw StepSkipped("the driver cannot read the window's pixels");
    if (*state_.pixel != *want)
        throw StepFailed("the pixel is " + rgb_text(*state_.pixel) + ", not " + args[3] + " " +
                         rgb_text(*want));
}

void ScenarioPlayer::click(const std::string& name) { act_at(aim(name), ActionKind::click); }

void ScenarioPlayer::key(const std::string& keysym) { act(key_action(keysym)); }

// The list opened with a click on its field, the character reached with the
// keys and taken with Enter: what every back end's list understands alike.
void ScenarioPlayer::choose(const std::string& character) {
    // find alone is not enough: an empty text is found at 0, and "01" at 0 as well, so the length
    // must be 1 too.
    const auto index = kCharacters.find(character);
    if (character.size() != 1 || index == std::string_view::npos)
        throw StepFailed("no character " + quoted(character) + " in the list");
    click(kList);
    if (!state_.list_open) throw StepFailed("a click on the field does not open the list");
    // Home sets the starting point whatever row was highlighted, so the index is the number of
    // steps down: ten for A.
    key("Home");
    for (std::size_t i = 0; i < index; ++i) key("Down");
    key("Return");
    if (state_.list_open) throw StepFailed("Enter does not close the list");
    // Compares the row, since a missed or doubled key would still close the list but leave a
    // neighbour chosen.
    if (state_.selection != static_cast<int>(index))
        throw StepFailed("the field shows row " + std::to_string(state_.selection) + ", not " +
                         std::to_string(index));
}

// The list opened with a click on its field, the character's row clicked
// where the open list shows it whole.
void ScenarioPlayer::pick(const std::string& character) {
    const auto index = kCharacters.find(character);
    if (character.size() != 1 || index == std::string_view::npos)
        throw StepFailed("no character " + quoted(character) + " in the list");
    click(kList);
    if (!state_.list_open) throw StepFailed("a click on the field does not open the list");
    // The list is not scrolled here: a row that the driver does not report as shown fails the
    // step.
    const auto row =
        std::find_if(state_.list_rows.begin(), state_.list_rows.end(),
                     [&](const ListRow& r) { return r.row == static_cast<int>(index); });
    if (row == state_.list_rows.end())
        throw StepFailed("the open list does not show row " + std::to_string(index) + " whole");
    // The point is passed by value, so it outlives the rows, which act replaces together with
    // state_.
    act_at(row->centre, ActionKind::click);
    if (state_.list_open) throw StepFailed("a click on a row does not close the list");
}

// A click into the box, the whole text selected and the new one typed (or
// the selection deleted).
void ScenarioPlayer::replace_text(const std::string& box, const std::string& text) {
    // The click gives the box the focus, without which the keys would go to another control.
    click(box);
    key("ctrl+a");
    // Typing nothing would leave the selected text standing, so an empty text needs the Delete
    // key.
    if (text.empty()) {
        key("Delete");
    } else {
        Action typing;
        typing.kind = ActionKind::type;
        typing.text = text;
        act(typing);
    }
}

// Looks without taking: the box stays recorded. Of several, the first one answered is named, and a
// box still showing is named when none was answered.
void ScenarioPlayer::expect_no_box(const std::string& before) const {
    const std::optional<SeenBox> box = !answered_.empty() ? answered_.front() : state_.box;
    if (box)
        throw StepFailed("a message box " + quoted(box->title) + " (" + quoted(box->text) +
                         ") came before " + before);
}

// Takes all boxes gathered since the last message step and demands exactly one, with this title,
// this text and a single button. It sees both boxes the driver has already answered and one still
// showing.
void ScenarioPlayer::expect_box(const std::string& title, const std::string& text) {
    std::vector<SeenBox> boxes = std::move(answered_);
    // A vector that was moved from has no promised content, so it is emptied explicitly. This must
    // happen before act below, which adds any further boxes to answered_; those then wait for the
    // next step.
    answered_.clear();
    if (state_.box) {
        // A box that does not block is answered as a user does: Enter.
        boxes.push_back(*state_.box);
        Action answer;
        answer.kind = ActionKind::answer_box;
        answer.how = "Enter";
        act(answer);
        // The state is already the one after the answer, so a box here is either the same one
        // still open or a new one.
        if (state_.box) throw StepFailed("Enter leaves the message box showing");
    }
    // Two boxes fail even when one of them is the right one, and so does none at all.
    if (boxes.size() != 1)
        throw StepFailed(std::to_string(boxes.size()) + " message boxes came, not one");
    expect_equal("the box's title", boxes[0].title, title);
    expect_equal("the box's text", boxes[0].text, text);
    if (boxes[0].buttons != 1)
        throw StepFailed("the box has " + std::to_string(boxes[0].buttons) + " buttons");
}

// Finds the step by its name and carries it out or checks it. Branches that need fields call
// count_of before they index args, and a new branch should keep that order. A new step that sends
// input also belongs in is_user_action.
void ScenarioPlayer::play_step(const ScenarioStep& step) {
    const std::string& action = step.action;
    const std::vector<std::string>& args = step.args;
    if (is_user_action(action)) expect_no_box(action);

    if (action == "choose") {
        count_of(args, 1, 1);
        choose(args[0]);
    } else if (action == "pick") {
        count_of(args, 1, 1);
        pick(args[0]);
    } else if (action == "click") {
        count_of(args, 1, 1);
        click(args[0]);
    } else if (action == "click-at") {
        count_of(args, 3, 3);
        act_at(point_in(args), ActionKind::click);
    } else if (action == "press" || action == "release") {
        count_of(args, 3, 3);
        act_at(point_in(args), action == "press" ? ActionKind::press : ActionKind::release);
    } else if (action == "pixel") {
        count_of(args, 4, 4);
        expect_pixel(args);
    } else if (action == "double-click") {
        count_of(args, 1, 1);
        act_at(aim(args[0]), ActionKind::double_click);
    } else if (action == "type") {
        count_of(args, 1, 2);
        replace_text(args[0], arg(args, 1));
        // Reads the box again, so a character that the box refused or changed fails the step at
        // once.
        expect_equal(args[0], text_of(args[0]), arg(args, 1));
    } else if (action == "locked" || action == "unlocked") {
        count_of(args, 1, 8);
        const bool locked = action == "locked";
        // Fails where enabled equals locked: a pin enabled under "locked", or disabled under
        // "unlocked".
        for (const int pin : pins_named(args))
            if (state_.pins_enabled.at(pin) == locked)
                throw StepFailed(pin_box_name(static_cast<std::size_t>(pin)) +
                                 (locked ? " is not locked" : " is locked"));
    } else if (action == "codes") {
        count_of(args, 4, 4);
        for (std::size_t i = 0; i < kCodeBoxes.size(); ++i)
            expect_equal(kCodeBoxes.at(i), state_.codes.at(i), args[i]);
    } else if (action == "lit") {
        // With segment a alone lit the driver reports "10000000", and the table writes "00000001".
        count_of(args, 1, 1);
        // The table gives dp first and a last; the drivers read a .. dp.
        expect_equal("the drawn digit (dp .. a)",
                     std::string(state_.segments.rbegin(), state_.segments.rend()), args[0]);
    } else if (action == "message") {
        count_of(args, 2, 2);
        expect_box(args[0], args[1]);
    } else if (action == "generated") {
        count_of(args, 1, 1);
        // Pin 0 gets the first character, pin 7 the last, and the whole output box must equal the
        // code table for that map.
        if (args[0].size() != 8) throw StepFailed("a pin map has 8 digits");
        PinTexts pins;
        for (std::size_t pin = 0; pin < 8; ++pin) pins.at(pin) = args[0].substr(pin, 1);
        expect_equal(kOutput, state_.output, code_table_text(pins));
    } else if (action == "line") {
        count_of(args, 1, 2);
        const std::vector<std::string> lines = lines_of(state_.output);
        // Lines count from 1. strtoul gives 0 for a field that is no number, so the range check
        // refuses that as well.
        const std::size_t n = std::strtoul(args[0].c_str(), nullptr, 10);
        if (n < 1 || n > lines.size())
            throw StepFailed("the output box has " + std::to_string(lines.size()) + " lines");
        expect_equal("line " + args[0], lines[n - 1], arg(args, 1));
    } else if (action == "close") {
        count_of(args, 0, 0);
        key("Escape");
        if (state_.window_shown) throw StepFailed("Esc leaves the window shown");
    } else if (action == "keys") {
        count_of(args, 1, 100);
        // The keys are pressed one after another without a look at message boxes between them; a
        // box that one of them brings is met by a later step.
        for (const std::string& name : args) key(name);
    } else if (action == "running") {
        count_of(args, 0, 0);
        if (!state_.window_shown) throw StepFailed("the window has gone");
    } else if (action == "ended") {
        count_of(args, 0, 0);
        if (state_.window_shown) throw StepFailed("the window is still shown");
    } else if (action == "text") {
        count_of(args, 1, 2);
        expect_equal(args[0], text_of(args[0]), arg(args, 1));
    } else if (action == "described") {
        count_of(args, 1, 1);
        // Compares with the text in the window's description, so the table need not repeat it.
        expect_equal(args[0], text_of(args[0]), layout_->control(args[0]).text);
    } else if (action == "text-bytes") {
        count_of(args, 2, 2);
        // Counts bytes, not characters: "a中" has two characters and three bytes in GBK. A text
        // that cannot be encoded is a failure, as there is no count to compare.
        const std::optional<std::string> bytes = encoding::utf8_to_gbk(text_of(args[0]));
        if (!bytes) throw StepFailed(args[0] + " holds a text GBK lacks");
        expect_equal(args[0] + "'s bytes in GBK", std::to_string(bytes->size()), args[1]);
    } else if (action == "paste" || action == "commit") {
        count_of(args, 1, paste_or_commit_fields(action));
        const bool paste = action == "paste";
        // Asked before anything is sent, so a driver that lacks the ability skips the scenario
        // rather than failing it.
        if (!(paste ? capabilities_.paste : capabilities_.commit))
            throw StepSkipped(paste ? "the driver cannot paste"
                                    : "the driver cannot commit through an input method");
        Action input;
        input.kind = paste ? ActionKind::paste : ActionKind::commit;
        input.text = args[0];
        input.composition = arg(args, 1);
        act(input);
    } else if (action == "focus") {
        count_of(args, 1, 1);
        if (!state_.focus) throw StepSkipped("the driver cannot tell which control has the focus");
        expect_equal("the control with the focus", *state_.focus, args[0]);
    } else if (action == "list-height") {
        count_of(args, 1, 1);
        // A closed list is a failure of the window and is asked first; a height that is merely not
        // reported skips.
        if (!state_.list_open) throw StepFailed("the list is not open");
        if (!state_.list_height) throw StepSkipped("the driver cannot measure the open list");
        expect_equal("the open list's height with its field", std::to_string(*state_.list_height),
                     args[0]);
    } else if (action == "lines") {
        count_of(args, 1, 1);
        if (!state_.output_lines) throw StepSkipped("the driver cannot count the lines shown");
        expect_equal("the lines 编辑框_常用 shows", std::to_string(*state_.output_lines), args[0]);
    } else if (play_control_step(step)) {
        // play_control_step tells by its result whether it knew the step. It is asked after the
        // names above, so they take precedence over its own.
        return;
    } else if (action == "window") {
        throw StepFailed("a table names its window once, before its first scenario");
    } else {
        throw StepFailed("no such step");
    }
}

}  // namespace kavelo::storm
