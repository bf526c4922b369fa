// The storm's checks after every action: the window against the model, and
// the invariants that hold whatever the model says.
#include <algorithm>

#include "storm.h"

namespace kavelo::storm {
namespace {

std::string shown(const Codes& codes) {
    std::string text;
    for (const std::string* part :
         {&codes.cathode_bits, &codes.cathode_code, &codes.anode_bits, &codes.anode_code})
        text.append(text.empty() ? "\"" : " \"").append(*part).append("\"");
    return text;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The first line where two texts of CR LF separated lines differ.
std::string first_difference(const std::string& seen, const std::string& expected) {
    std::size_t from = 0;
    for (int line = 1;; ++line) {
        const std::size_t seen_end = std::min(seen.find("\r\n", from), seen.size());
        const std::size_t expected_end = std::min(expected.find("\r\n", from), expected.size());
        const std::string a = seen.substr(from, seen_end - from);
        const std::string b = expected.substr(from, expected_end - from);
        if (a != b || seen_end != expected_end)
            return "line " + std::to_string(line) + " is " + quoted(a) + ", expected " + quoted(b);
        if (seen_end == seen.size() || expected_end == expected.size())
            return seen.size() < expected.size()
                       ? "it lacks the lines after line " + std::to_string(line)
                       : "it has more lines than " + std::to_string(line);
        from = seen_end + 2;
    }
}

}  // namespace

bool Storm::check(const ObservedState& state) {
    return !failed_ && check_message_boxes() && check_controls(state) && check_codes(state) &&
           check_output(state);
}

// Exactly the messages the pin checks of the action had to show, in order,
// each with the title 错误！ and one OK button.
bool Storm::check_message_boxes() {
    boxes_answered_ += static_cast<long>(seen_boxes_.size());
    const std::vector<std::string>& expected = model_.expected_boxes;
    std::string texts;
    for (const SeenBox& box : seen_boxes_) texts += " " + quoted(box.text);
    if (seen_boxes_.size() != expected.size())
        return fail(std::to_string(seen_boxes_.size()) + " message boxes shown (" + texts +
                    " ), expected " + std::to_string(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SeenBox& box = seen_boxes_[i];
        if (box != SeenBox{kPinCheckTitle, expected[i], 1})
            return fail("message box " + std::to_string(i + 1) + " is " + quoted(box.title) +
                        " / " + quoted(box.text) + " with " + std::to_string(box.buttons) +
                        " buttons, expected " + quoted(kPinCheckTitle) + " / " +
                        quoted(expected[i]) + " with one OK button");
    }
    return true;
}

// The window is up, the list closed on the chosen row, the pin boxes hold
// the model's texts and lock, the segments show the model's diagram.
bool Storm::check_controls(const ObservedState& state) {
    if (!state.window_shown) return fail("the main window has gone");
    if (state.list_open) return fail("the character list stayed open");
    if (state.selection != model_.selection)
        return fail("the list shows row " + std::to_string(state.selection) + ", expected " +
                    std::to_string(model_.selection));
    for (std::size_t pin = 0; pin < 8; ++pin) {
        if (state.pins.at(pin) != model_.pins.at(pin))
            return fail(pin_box_name(pin) + " holds " + quoted(state.pins.at(pin)) + ", expected " +
                        quoted(model_.pins.at(pin)));
        if (state.pins_enabled.at(pin) != model_.unlocked)
            return fail(pin_box_name(pin) + (model_.unlocked ? " is locked" : " is open"));
    }
    std::string segments;
    for (const bool lit : model_.lit) segments += lit ? '1' : '0';
    if (state.segments != segments)
        return fail("the segment buttons show " + quoted(state.segments) + " (1 lit, 0 unlit, " +
                    "? another picture), expected " + quoted(segments));
    return true;
}

// The code boxes agree with each other and hold what the last segment click
// or character choice with a valid pin map computed; so do the engine's bits,
// which a generation also sets, to those of F.
bool Storm::check_codes(const ObservedState& state) {
    const Codes boxes{state.codes[0], state.codes[1], state.codes[2], state.codes[3]};
    if (!boxes.cathode_bits.empty() && (boxes.anode_bits != complement(boxes.cathode_bits) ||
                                        !code_matches(boxes.cathode_bits, boxes.cathode_code) ||
                                        !code_matches(boxes.anode_bits, boxes.anode_code)))
        return fail("the code boxes disagree: " + shown(boxes));
    if (boxes != model_.boxes)
        return fail("the code boxes show " + shown(boxes) + ", expected " + shown(model_.boxes));
    if (!state.engine_bits) return true;
    const auto& [cathode, anode] = *state.engine_bits;
    if (anode != complement(cathode))
        return fail("the engine's anode bits " + anode + " are not the complement of " + cathode);
    if (cathode != model_.cathode_bits || anode != model_.anode_bits)
        return fail("the engine holds " + quoted(cathode) + " / " + quoted(anode) + ", expected " +
                    quoted(model_.cathode_bits) + " / " + quoted(model_.anode_bits));
    return true;
}

// Whatever the last generation wrote stays until the next one.
bool Storm::check_output(const ObservedState& state) {
    if (state.output == model_.output) return true;
    return fail(std::string(model_.generated ? "the output box does not hold the generated table"
                                             : "the output box changed without a generation") +
                ": " + first_difference(state.output, model_.output));
}

}  // namespace kavelo::storm
