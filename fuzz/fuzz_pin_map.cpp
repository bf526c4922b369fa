// The pin map's check, then the codes and the code table of the map it
// accepts. Input: eight lines with the pin texts of pins a .. dp (a missing
// line leaves the box empty), then the segment string: all the rest.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <variant>

#include "check.h"
#include "code_table.h"
#include "expected_tables.h"
#include "gbk_texts.h"
#include "segment_codes.h"

namespace {

using kavelo::Text;
namespace gbk = kavelo::gbk;

// Looks at the first byte alone: "7x" passes here although wiring_of refuses it, while "8" and an
// empty text fail.
bool pin_in_range(const Text& pin) { return !pin.empty() && pin[0] >= '0' && pin[0] <= '7'; }

// The expected message and one-based pin, to be compared with the PinMapFault that
// validate_pin_map returns.
struct Fault {
    std::string_view message;
    int pin;  // 1 .. 8
};

// The first fault: pins are taken in order, each first for its range and then
// against all other pins, later ones included.
std::optional<Fault> first_fault(const kavelo::PinTexts& pins) {
    for (std::size_t i = 0; i < pins.size(); ++i) {
        const int pin = static_cast<int>(i) + 1;
        if (!pin_in_range(pins[i])) return Fault{gbk::kPinRangeMessage, pin};
        // The count includes the pin itself, hence > 1. With pins "3", "9", "3" the fault is the
        // duplicate at pin 1, not the range fault at pin 2.
        if (std::count(pins.begin(), pins.end(), pins[i]) > 1)
            return Fault{gbk::kPinDuplicateMessage, pin};
    }
    return std::nullopt;
}

// The size is tested before any character is read. Lowercase digits fail, so "0x3f" is not a code
// text.
bool is_code_text(std::string_view text) {
    constexpr std::string_view kUpperHex = "0123456789ABCDEF";
    return text.size() == 4 && text.substr(0, 2) == "0x" &&
           kUpperHex.find(text[2]) != std::string_view::npos &&
           kUpperHex.find(text[3]) != std::string_view::npos;
}

// Different lengths fail, and so does any character other than 0 and 1. Two empty strings pass.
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
    // The first character ends up as the highest bit: "00111111" gives 0x3F. A shorter string
    // leaves the upper bits 0, so "11" gives 3.
    for (const char bit : bits) code = code * 2 + (bit == '1' ? 1U : 0U);
    return kavelo::fuzz::code_text(code);
}

// Each entry of "...={0xHH,...,0xHH};" is a code text.
bool is_code_array(std::string_view line, std::string_view head) {
    // Sixteen codes of 4 bytes and 15 commas make 79 bytes; the closing "};" adds the 2 below.
    // Testing the exact length first keeps each index in the loop inside the line.
    constexpr std::size_t kListBytes = 16 * 4 + 15;
    if (line.size() != head.size() + kListBytes + 2 || line.substr(0, head.size()) != head ||
        line.substr(line.size() - 2) != "};") {
        return false;
    }
    for (std::size_t k = 0; k < 16; ++k) {
        // A code and its comma take 5 bytes, so entry 3 starts 15 bytes after the head. The last
        // entry has no comma.
        const std::size_t at = head.size() + k * 5;
        if (!is_code_text(line.substr(at, 4))) return false;
        if (k < 15 && line[at + 4] != ',') return false;
    }
    return true;
}

// Moves the caller's view past the lines it takes, so what remains in it afterwards is the segment
// string. Once the input is used up, the remaining pins become empty texts.
kavelo::PinTexts split_pins(std::string_view& input) {
    kavelo::PinTexts pins;
    for (Text& pin : pins) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        pin = Text(input.substr(0, end));
        // Without a newline, end is the input's size and end + 1 lies one past it, so the length
        // is clamped again.
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return pins;
}

void check_codes(const kavelo::CodeTexts& shown, const kavelo::SegmentCodes& codes) {
    // At most eight, not exactly eight, because pin texts longer than one byte also reach this
    // check.
    FUZZ_CHECK(codes.cathode_bits.size() <= 8);
    FUZZ_CHECK(is_complement(codes.cathode_bits, codes.anode_bits));
    FUZZ_CHECK(shown.cathode_bits == codes.cathode_bits);
    FUZZ_CHECK(shown.anode_bits == codes.anode_bits);
    FUZZ_CHECK(shown.cathode_code == code_text_of(codes.cathode_bits));
    FUZZ_CHECK(shown.anode_code == code_text_of(codes.anode_bits));
}

void check_table(const Text& table) {
    constexpr std::size_t kTableBytes = 462;
    // One size fits every accepted map, since each code takes four bytes whatever its value.
    FUZZ_CHECK(table.size() == kTableBytes);
    const std::string_view text = table;
    const std::size_t cathode_line = gbk::kCathodeHeader.size();
    const std::size_t gap = text.find("\r\n\r\n\r\n");
    FUZZ_CHECK(text.substr(0, cathode_line) == gbk::kCathodeHeader);
    // Has to come before the substr calls below, which use gap as a position.
    FUZZ_CHECK(gap != std::string_view::npos);
    FUZZ_CHECK(is_code_array(text.substr(cathode_line, gap - cathode_line),
                             "unsigned char code duan_yin[16]={"));
    // The 6 is the length of the three CR LF pairs between the two parts.
    const std::size_t anode_line = gap + 6 + gbk::kAnodeHeader.size();
    FUZZ_CHECK(text.substr(gap + 6, gbk::kAnodeHeader.size()) == gbk::kAnodeHeader);
    // The rest of the text is passed without an end, so nothing may follow the closing "};" of the
    // anode array.
    FUZZ_CHECK(is_code_array(text.substr(anode_line), "unsigned char code duan_yang[16]={"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const kavelo::PinTexts pins = split_pins(input);
    const Text segments(input);

    const kavelo::PinMapCheck check = kavelo::validate_pin_map(pins);
    const std::optional<Fault> fault = first_fault(pins);
    const bool in_range = std::all_of(pins.begin(), pins.end(), pin_in_range);
    // A second verdict that does not depend on pin order: a set drops equal texts, so it stays at
    // full size only when all differ. It is held against both the engine and first_fault.
    const bool distinct = std::set<Text>(pins.begin(), pins.end()).size() == pins.size();
    const auto* found = std::get_if<kavelo::PinMapFault>(&check);
    FUZZ_CHECK((found == nullptr) == (in_range && distinct));
    FUZZ_CHECK((found == nullptr) == !fault.has_value());
    if (found != nullptr) {
        // fault holds a value here, because the check above tied it to found.
        FUZZ_CHECK(found->message == fault->message);
        FUZZ_CHECK(found->title == gbk::kErrorTitle);
        FUZZ_CHECK(found->pin == fault->pin);
        const bool duplicate = found->kind == kavelo::PinMapFault::Kind::kDuplicate;
        FUZZ_CHECK(duplicate == (found->message == gbk::kPinDuplicateMessage));
        if (duplicate) {
            FUZZ_CHECK(found->other_pin >= 1 && found->other_pin <= 8);
            FUZZ_CHECK(found->other_pin != found->pin);
            // Pin numbers count from 1, hence the - 1. The other pin must really carry the same
            // text.
            FUZZ_CHECK(pins[static_cast<std::size_t>(found->other_pin - 1)] ==
                       pins[static_cast<std::size_t>(found->pin - 1)]);
        } else {
            FUZZ_CHECK(found->other_pin == 0);
        }
        return 0;
    }
    const kavelo::PinMap& map = std::get<kavelo::PinMap>(check);

    kavelo::SegmentCodes codes;
    kavelo::map_segments(map, segments, codes);
    // Taken before code_table runs, because that call overwrites codes while it works through the
    // characters.
    const kavelo::CodeTexts shown = kavelo::code_texts(codes);
    check_codes(shown, codes);

    const kavelo::CodeTable table = kavelo::code_table(map, codes);
    // The first part replaces the output box's text, the second is appended.
    FUZZ_CHECK(table.anode_part.substr(0, 6) == "\r\n\r\n\r\n");
    const Text whole = table.cathode_part + table.anode_part;
    check_table(whole);

    // One-byte pin texts, the only kind a pin box admits: the exact codes.
    if (const auto wiring = kavelo::fuzz::wiring_of(pins)) {
        // The segment string is raw input of any length and content, so map_segments must agree
        // with segment_code_of on missing and odd bytes too.
        const unsigned cathode =
            kavelo::fuzz::cathode_code(*wiring, kavelo::fuzz::segment_code_of(segments));
        FUZZ_CHECK(shown.cathode_bits == kavelo::fuzz::port_bits(cathode));
        FUZZ_CHECK(whole == kavelo::fuzz::code_table(*wiring));
        // The table leaves the bits of its last character, F.
        FUZZ_CHECK(codes.cathode_bits == kavelo::fuzz::port_bits(kavelo::fuzz::cathode_code(
                                             *wiring, kavelo::fuzz::kStandardCodes.back())));
    }
    return 0;
}
