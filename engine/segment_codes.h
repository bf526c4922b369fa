#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "text.h"

namespace kavelo {

// The engine's own state: the port bit strings of the last computation.
// One object lives for the whole program; program_exit releases it.
struct SegmentCodes {
    Text cathode_bits;
    Text anode_bits;

    void release();
};

// Common-cathode codes of 0-9, A, b, c, d, E, F (index 0 .. 15), segment a on bit 0.
extern const std::array<Text, 16> standard_codes;

// The texts of the pin boxes of pins a .. dp (tags 1 .. 8).
using PinTexts = std::array<Text, 8>;

// The port bit (0 .. 7) that each pin a .. dp drives, as the pin boxes name
// it; -1 for a pin text that names no port bit.
using PinMap = std::array<int, 8>;
PinMap pin_map_of(const PinTexts& pins);

// The first fault of a pin map, with the message box that reports it.
struct PinMapFault {
    enum class Kind { kOutOfRange, kDuplicate };
    Kind kind = Kind::kOutOfRange;
    // The pin (1 .. 8, a .. dp) whose test failed and, for a duplicate, the
    // pin whose text it repeats (0 otherwise).
    int pin = 0;
    int other_pin = 0;
    // GBK texts of the message box.
    std::string_view message;
    std::string_view title;
};

// The map of valid pin texts, or the first fault: pins in tag order, each
// first tested for its range, then against every other pin, later ones too.
using PinMapCheck = std::variant<PinMap, PinMapFault>;
PinMapCheck validate_pin_map(const PinTexts& pins);

// The segment string (dp .. a) of a code text such as "0x07": its two hex
// digits in radix 2, zero-filled to eight characters ("00000111").
Text segment_string_of(const Text& code_text);

// Maps a segment string (dp .. a) through the pin map into cathode_bits and
// anode_bits. A port bit that no pin names is left out of both.
void map_segments(const PinMap& pins, const Text& segments, SegmentCodes& codes);

// What the four code boxes show for the last mapping.
struct CodeTexts {
    Text cathode_bits;
    Text cathode_code;  // "0x" and two uppercase hex digits
    Text anode_bits;
    Text anode_code;
};
CodeTexts code_texts(const SegmentCodes& codes);

}  // namespace kavelo
