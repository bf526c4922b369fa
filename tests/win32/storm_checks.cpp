// The storm's checks after every action: the window against the model.
#include <algorithm>
#include <array>
#include "gbk.h"
#include "segment_images.h"
#include "storm.h"
#include "storm_boxes.h"
#include "win32_window.h"

namespace kavelo::test {
namespace {

// Indexed from 0 in the order a to g, dp: a, d and g (0, 3, 6) lie flat, and dp (7) is the dot.
const std::array<SegmentShape, 8> kShapes = {
    SegmentShape::hbar, SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar,
    SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar, SegmentShape::dot,
};

// Quotes each part, so an empty code box still shows in the failure text as "".
std::string shown(const Codes& codes) {
    std::string text;
    for (const std::string* part :
         {&codes.cathode_bits, &codes.cathode_code, &codes.anode_bits, &codes.anode_code})
        text.append(text.empty() ? "\"" : " \"").append(*part).append("\"");
    return text;
}

}  // namespace

// The chain stops at the first check that fails. Once failed_ is set none runs, so the boxes seen
// are not taken either.
bool Storm::check() {
    return !failed_ && check_message_boxes() && check_controls() && check_codes();
}

// Exactly the messages the pin checks of the action had to show, in order,
// each with the title 错误！ and one OK button.
bool Storm::check_message_boxes() {
    // Taking empties the store, so a box counts for one check only.
    const std::vector<SeenBox> seen = take_answered_boxes();
    boxes_answered_ += static_cast<long>(seen.size());
    std::string texts;
    for (const SeenBox& box : seen) texts += " \"" + to_gbk(box.text) + "\"";
    // The counts must agree before the loop, which uses one index for both lists.
    if (seen.size() != expected_boxes_.size())
        return fail(std::to_string(seen.size()) + " message boxes shown (GBK:" + texts +
                    " ), expected " + std::to_string(expected_boxes_.size()));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The expected UTF-8 text goes through GBK to wide characters, the form in which the box
        // was read.
        if (seen[i].title != from_gbk(gbk("错误！")) ||
            seen[i].text != from_gbk(gbk(expected_boxes_[i])) || seen[i].buttons != 1)
            return fail("message box " + std::to_string(i + 1) + " shows (GBK) \"" +
                        to_gbk(seen[i].text) + "\", expected " + expected_boxes_[i]);
    }
    return true;
}

// The window is up, the list closed on the chosen row, the pin boxes hold
// the model's texts and lock, the segments show the model's diagram.
bool Storm::check_controls() {
    if (IsWindowVisible(top_) == FALSE) return fail("the main window has gone");
    if (SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0) != 0)
        return fail("the character list stayed open");
    const int selection = window_.current_selection(gbk("组合框1"));
    if (selection != model_.selection)
        return fail("the list shows row " + std::to_string(selection) + ", expected " +
                    std::to_string(model_.selection));
    // The index runs from 0, the control names from 1: pin 0 is 编辑框1 and 图形按钮1.
    for (std::size_t pin = 0; pin < 8; ++pin) {
        const Text box = gbk("编辑框" + std::to_string(pin + 1));
        if (window_.text(box) != model_.pins[pin])
            return fail("pin box " + std::to_string(pin + 1) + " holds \"" + window_.text(box) +
                        "\", expected \"" + model_.pins[pin] + "\"");
        // One flag of the model covers all eight boxes: they open and lock together.
        const bool enabled = IsWindowEnabled(win32_control(window_, box)) != FALSE;
        if (enabled != model_.unlocked)
            return fail("pin box " + std::to_string(pin + 1) +
                        (enabled ? " is open" : " is locked"));
        const Text button = gbk("图形按钮" + std::to_string(pin + 1));
        const Picture picture = window_.picture(button);
        const auto expected = segment_image(kShapes[pin], model_.lit[pin]);
        // With both ends given, std::equal also compares the lengths, so a picture that is only
        // the beginning of the image does not pass.
        if (!std::equal(picture.begin(), picture.end(), expected.begin(), expected.end()))
            return fail("segment " + std::to_string(pin + 1) + " does not show its " +
                        (model_.lit[pin] ? "lit" : "unlit") + " image");
    }
    return true;
}

// The code boxes, the engine's bits and the output box.
bool Storm::check_codes() {
    // The values go into Codes by position: cathode bits, cathode code, anode bits, anode code.
    // Swapping two would still compile and compare the wrong boxes.
    const Codes boxes{window_.text(gbk("编辑框_共阴2")), window_.text(gbk("编辑框_共阴")),
                      window_.text(gbk("编辑框_共阳2")), window_.text(gbk("编辑框_共阳"))};
    if (boxes != model_.boxes)
        return fail("the code boxes show " + shown(boxes) + ", expected " + shown(model_.boxes));
    // The engine's bits are compared apart from the boxes, so wrong bits are told from a box that
    // was not refreshed.
    if (codes_.cathode_bits != model_.cathode_bits || codes_.anode_bits != model_.anode_bits)
        return fail("the engine holds " + codes_.cathode_bits + " / " + codes_.anode_bits +
                    ", expected " + model_.cathode_bits + " / " + model_.anode_bits);
    const Text output = window_.text(gbk("编辑框_常用"));
    // The comparison is byte for byte, line ends included; the size in the message helps where two
    // texts look alike in print.
    if (output != model_.output)
        return fail("the output box holds " + std::to_string(output.size()) + " bytes (GBK) \"" +
                    output + "\", expected \"" + model_.output + "\"");
    return true;
}

}  // namespace kavelo::test
