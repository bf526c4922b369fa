// The storm's checks after every action: the window against the model, and
// the invariants that hold whatever the model says.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <cstdio>

#include "gbk.h"
#include "qt_window.h"
#include "storm.h"
#include "widgets/picture_button.h"
#include "window.h"

namespace kavelo::storm {
namespace {

std::string complement(const std::string& bits) {
    std::string result = bits;
    for (char& c : result) c = c == '0' ? '1' : '0';
    return result;
}

// Whether a port bit string and a code text name the same byte.
bool code_matches(const std::string& bits, const std::string& code) {
    if (bits.size() != 8 || bits.find_first_not_of("01") != std::string::npos) return false;
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "0x%02X", std::stoi(bits, nullptr, 2));
    return code == text.data();
}

std::string shown(const Codes& codes) {
    return codes.cathode_bits + " " + codes.cathode_code + " " + codes.anode_bits + " " +
           codes.anode_code;
}

}  // namespace

bool Storm::check() {
    return !failed_ && check_message_boxes() && check_controls() && check_codes() && check_output();
}

// Exactly the messages the pin checks of the action had to show, in order.
bool Storm::check_message_boxes() {
    const std::vector<MessageBoxAnswerer::Seen> seen = answerer_.take_seen();
    boxes_answered_ += static_cast<long>(seen.size());
    std::string texts;
    for (const auto& box : seen) texts += " \"" + box.text.toStdString() + "\"";
    if (seen.size() != expected_boxes_.size())
        return fail(std::to_string(seen.size()) + " message boxes shown (" + texts +
                    " ), expected " + std::to_string(expected_boxes_.size()));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i].title != QStringLiteral("错误！") || seen[i].text != expected_boxes_[i] ||
            !seen[i].has_ok)
            return fail("message box \"" + seen[i].title.toStdString() + "\" / \"" +
                        seen[i].text.toStdString() + "\", expected \"" +
                        expected_boxes_[i].toStdString() + "\"");
    }
    return true;
}

// The window is up, the list closed on the chosen row, the pin boxes hold
// the model's texts and lock, the segments show the model's diagram.
bool Storm::check_controls() {
    if (!qt_top_level(window_)->isVisible()) return fail("the main window has gone");
    const QComboBox* list = user_.character_list();
    if (list->view()->isVisible()) return fail("the character list stayed open");
    if (list->currentIndex() != model_.selection)
        return fail("the list shows row " + std::to_string(list->currentIndex()) + ", expected " +
                    std::to_string(model_.selection));
    for (std::size_t pin = 0; pin < 8; ++pin) {
        const auto* box = qobject_cast<const QLineEdit*>(user_.control(pin_box_name(pin).c_str()));
        if (box->text() != model_.pins[pin])
            return fail(pin_box_name(pin) + " holds \"" + box->text().toStdString() +
                        "\", expected \"" + model_.pins[pin].toStdString() + "\"");
        if (box->isEnabled() != model_.unlocked)
            return fail(pin_box_name(pin) + (model_.unlocked ? " is locked" : " is open"));
        // The bytes the button shows, read in place: a copy after every
        // action would cost more than the rest of the check.
        const auto* button =
            qobject_cast<const PictureButton*>(user_.control(segment_name(pin).c_str()));
        if (button == nullptr || button->picture() != pixels_of(pin).bytes)
            return fail(segment_name(pin) + " does not show its " +
                        (model_.lit[pin] ? "lit" : "unlit") + " image");
    }
    return true;
}

// The anode bits are the complement of the cathode bits, in the engine and
// in the code boxes; both hold what the last successful action computed.
bool Storm::check_codes() {
    if (codes_.anode_bits != complement(codes_.cathode_bits))
        return fail("anode bits " + codes_.anode_bits + " are not the complement of " +
                    codes_.cathode_bits);
    if (codes_.cathode_bits != model_.cathode_bits)
        return fail("cathode bits " + codes_.cathode_bits + ", expected " + model_.cathode_bits);
    const Codes boxes{window_.text(gbk("编辑框_共阴2")), window_.text(gbk("编辑框_共阴")),
                      window_.text(gbk("编辑框_共阳2")), window_.text(gbk("编辑框_共阳"))};
    if (!boxes.cathode_bits.empty() && (boxes.anode_bits != complement(boxes.cathode_bits) ||
                                        !code_matches(boxes.cathode_bits, boxes.cathode_code) ||
                                        !code_matches(boxes.anode_bits, boxes.anode_code)))
        return fail("the code boxes disagree: " + shown(boxes));
    if (boxes != model_.boxes)
        return fail("the code boxes show " + shown(boxes) + ", expected " + shown(model_.boxes));
    return true;
}

// Whatever the last generation wrote stays until the next one.
bool Storm::check_output() {
    if (window_.text(gbk("编辑框_常用")) != model_.output)
        return fail(model_.generated ? "the output box lost the generated text"
                                     : "the output box changed without a generation");
    return true;
}

// The text just generated: 462 bytes in six lines, headers and gaps
// constant, arrays as the pin map gives them.
bool Storm::check_generated() {
    const Text output = window_.text(gbk("编辑框_常用"));
    if (output.size() != 462)
        return fail("the output box holds " + std::to_string(output.size()) + " bytes, not 462");
    const auto lines = code_table_lines(model_.pins);
    std::size_t from = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t end = i + 1 < lines.size() ? output.find("\r\n", from) : output.size();
        if (end == std::string::npos) return fail("the output box has fewer than six lines");
        if (output.compare(from, end - from, lines[i]) != 0)
            return fail("line " + std::to_string(i + 1) + " of the output box is \"" +
                        output.substr(from, end - from) + "\", expected \"" + lines[i] + "\"");
        from = end + 2;
    }
    return true;
}

}  // namespace kavelo::storm
