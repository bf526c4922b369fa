// check_pin_map, then compute_codes and generate_code_table on a window of
// eight pin boxes. Input: eight lines with the pin texts of pins a .. dp (a
// missing line leaves the box empty), then the segment string: all the rest.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

#include "check.h"
#include "code_table.h"
#include "gbk_texts.h"
#include "recording_window.h"
#include "reference_codes.h"
#include "segment_codes.h"

namespace {

using kavelo::ControlName;
using kavelo::Text;
using kavelo::fuzz::RecordingWindow;
namespace gbk = kavelo::gbk;

bool pin_in_range(const Text& pin) { return !pin.empty() && pin[0] >= '0' && pin[0] <= '7'; }

// The message of the first fault: pins are taken in order, each first for its
// range and then against all other pins, later ones included.
std::optional<std::string_view> first_fault(const std::array<Text, 8>& pins) {
    for (const Text& pin : pins) {
        if (!pin_in_range(pin)) return gbk::kPinRangeMessage;
        if (std::count(pins.begin(), pins.end(), pin) > 1) return gbk::kPinDuplicateMessage;
    }
    return std::nullopt;
}

bool is_code_text(std::string_view text) {
    constexpr std::string_view kUpperHex = "0123456789ABCDEF";
    return text.size() == 4 && text.substr(0, 2) == "0x" &&
           kUpperHex.find(text[2]) != std::string_view::npos &&
           kUpperHex.find(text[3]) != std::string_view::npos;
}

bool is_complement(const Text& cathode, const Text& anode) {
    if (cathode.size() != anode.size()) return false;
    for (std::size_t i = 0; i < cathode.size(); ++i) {
        const bool flipped =
            (cathode[i] == '1' && anode[i] == '0') || (cathode[i] == '0' && anode[i] == '1');
        if (!flipped) return false;
    }
    return true;
}

// The code text of a port bit string of at most eight bits.
Text code_text_of(const Text& bits) {
    unsigned code = 0;
    for (const char bit : bits) code = code * 2 + (bit == '1' ? 1U : 0U);
    return kavelo::fuzz::code_text(code);
}

// Each entry of "...={0xHH,...,0xHH};" is a code text.
bool is_code_array(std::string_view line, std::string_view head) {
    constexpr std::size_t kListBytes = 16 * 4 + 15;
    if (line.size() != head.size() + kListBytes + 2 || line.substr(0, head.size()) != head ||
        line.substr(line.size() - 2) != "};") {
        return false;
    }
    for (std::size_t k = 0; k < 16; ++k) {
        const std::size_t at = head.size() + k * 5;
        if (!is_code_text(line.substr(at, 4))) return false;
        if (k < 15 && line[at + 4] != ',') return false;
    }
    return true;
}

std::array<Text, 8> split_pins(std::string_view& input) {
    std::array<Text, 8> pins;
    for (Text& pin : pins) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        pin = Text(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return pins;
}

void check_codes(RecordingWindow& window, const kavelo::SegmentCodes& codes) {
    FUZZ_CHECK(codes.cathode_bits.size() <= 8);
    FUZZ_CHECK(is_complement(codes.cathode_bits, codes.anode_bits));
    FUZZ_CHECK(window.text(ControlName(gbk::kCathodeBitsBox)) == codes.cathode_bits);
    FUZZ_CHECK(window.text(ControlName(gbk::kAnodeBitsBox)) == codes.anode_bits);
    FUZZ_CHECK(window.text(ControlName(gbk::kCathodeCodeBox)) == code_text_of(codes.cathode_bits));
    FUZZ_CHECK(window.text(ControlName(gbk::kAnodeCodeBox)) == code_text_of(codes.anode_bits));
}

void check_table(const Text& table) {
    constexpr std::size_t kTableBytes = 462;
    FUZZ_CHECK(table.size() == kTableBytes);
    const std::string_view text = table;
    const std::size_t cathode_line = gbk::kCathodeHeader.size();
    const std::size_t gap = text.find("\r\n\r\n\r\n");
    FUZZ_CHECK(text.substr(0, cathode_line) == gbk::kCathodeHeader);
    FUZZ_CHECK(gap != std::string_view::npos);
    FUZZ_CHECK(is_code_array(text.substr(cathode_line, gap - cathode_line),
                             "unsigned char code duan_yin[16]={"));
    const std::size_t anode_line = gap + 6 + gbk::kAnodeHeader.size();
    FUZZ_CHECK(text.substr(gap + 6, gbk::kAnodeHeader.size()) == gbk::kAnodeHeader);
    FUZZ_CHECK(is_code_array(text.substr(anode_line), "unsigned char code duan_yang[16]={"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::array<Text, 8> pins = split_pins(input);
    const Text segments(input);

    RecordingWindow window(pins);
    const bool valid = kavelo::check_pin_map(window);
    const std::optional<std::string_view> fault = first_fault(pins);
    const bool in_range = std::all_of(pins.begin(), pins.end(), pin_in_range);
    const bool distinct = std::set<Text>(pins.begin(), pins.end()).size() == pins.size();
    FUZZ_CHECK(valid == (in_range && distinct));
    FUZZ_CHECK(valid == !fault.has_value());
    if (!valid) {
        FUZZ_CHECK(window.messages.size() == 1);
        FUZZ_CHECK(window.messages[0].text == *fault);
        FUZZ_CHECK(window.messages[0].title == gbk::kErrorTitle);
        FUZZ_CHECK(window.writes.empty());
        return 0;
    }
    // Locked in tag order, nothing else written, nothing shown.
    FUZZ_CHECK(window.messages.empty());
    FUZZ_CHECK(window.writes.size() == pins.size());
    for (std::size_t i = 0; i < window.writes.size(); ++i) {
        FUZZ_CHECK(window.writes[i].kind == RecordingWindow::Kind::kDisable);
        FUZZ_CHECK(window.writes[i].control == gbk::kPinBoxNames[i]);
    }

    kavelo::SegmentCodes codes;
    kavelo::compute_codes(window, codes, segments, 1);
    check_codes(window, codes);

    const ControlName output(gbk::kOutputBox);
    window.set_text(output, "left over from before");
    const std::size_t writes_before = window.writes.size();
    kavelo::generate_code_table(window, codes);
    FUZZ_CHECK(window.messages.empty());
    // The map is still valid, so only the output box changes: replaced, then appended to.
    FUZZ_CHECK(window.writes.size() == writes_before + pins.size() + 2);
    FUZZ_CHECK(window.writes[writes_before + pins.size()].kind == RecordingWindow::Kind::kSetText);
    FUZZ_CHECK(window.writes[writes_before + pins.size()].control == output);
    FUZZ_CHECK(window.writes.back().kind == RecordingWindow::Kind::kAppendText);
    FUZZ_CHECK(window.writes.back().control == output);
    const Text table = window.text(output);
    check_table(table);

    // One-byte pin texts, the only kind a pin box admits: the exact codes.
    if (const auto wiring = kavelo::fuzz::wiring_of(pins)) {
        const unsigned cathode =
            kavelo::fuzz::cathode_code(*wiring, kavelo::fuzz::segment_code_of(segments));
        FUZZ_CHECK(window.text(ControlName(gbk::kCathodeBitsBox)) ==
                   kavelo::fuzz::port_bits(cathode));
        FUZZ_CHECK(table == kavelo::fuzz::code_table(*wiring));
        // The table leaves the bits of its last character, F.
        FUZZ_CHECK(codes.cathode_bits == kavelo::fuzz::port_bits(kavelo::fuzz::cathode_code(
                                             *wiring, kavelo::fuzz::kStandardCodes.back())));
    }
    return 0;
}
