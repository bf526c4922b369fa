// What the window must show, worked out from what the user sees (the lit
// segments and the texts of the pin boxes) without asking the engine.
#pragma once

#include <QString>
#include <array>
#include <string>

namespace kavelo::storm {

// Display pins a, b, c, d, e, f, g, dp: the texts of the pin boxes with tags
// 1 .. 8, and whether each segment is lit.
using PinTexts = std::array<QString, 8>;
using LitSegments = std::array<bool, 8>;

// A QString as the GBK bytes the window keeps (a character GBK lacks is "?").
std::string gbk_bytes(const QString& text);

// The message the pin check shows first, or empty when the map is valid.
QString pin_map_fault(const PinTexts& pins);

// The four code boxes: cathode port bits, cathode code, anode port bits,
// anode code (all ASCII).
struct Codes {
    std::string cathode_bits;
    std::string cathode_code;
    std::string anode_bits;
    std::string anode_code;
    friend bool operator==(const Codes&, const Codes&) = default;
};

// The codes of a diagram under a valid pin map.
Codes codes_of(const LitSegments& lit, const PinTexts& pins);

// The standard pattern of list item `index` (0 .. 15: 0-9, A, b, c, d, E, F).
LitSegments character_pattern(int index);

// The six lines the generate button writes under a valid pin map, without
// their CR LF separators, as GBK bytes.
std::array<std::string, 6> code_table_lines(const PinTexts& pins);

}  // namespace kavelo::storm
