// What the main window must show after the storm's actions, worked out from
// what the user sees (the lit segments and the pin texts) without asking the
// engine. Pin texts hold what the storm types: ASCII digits and letters.
#pragma once

#include <array>
#include <string>

namespace kavelo::test {

// Display pins a, b, c, d, e, f, g, dp: the texts of the pin boxes with tags
// 1 .. 8, and whether each segment is lit.
using PinTexts = std::array<std::string, 8>;
using LitSegments = std::array<bool, 8>;

// The four code boxes: cathode port bits, cathode code, anode port bits,
// anode code.
struct Codes {
    std::string cathode_bits;
    std::string cathode_code;
    std::string anode_bits;
    std::string anode_code;
    friend bool operator==(const Codes&, const Codes&) = default;
};

// The message (UTF-8) the pin check shows, or empty when the map is valid.
std::string pin_map_fault(const PinTexts& pins);

// The codes of a diagram under a valid pin map.
Codes codes_of(const LitSegments& lit, const PinTexts& pins);

// The standard pattern of list item `index` (0 .. 15: 0-9, A, b, c, d, E, F).
LitSegments character_pattern(int index);

// The whole text the generate button writes under a valid pin map, in UTF-8,
// its six lines separated by CR LF.
std::string code_table_text(const PinTexts& pins);

}  // namespace kavelo::test
