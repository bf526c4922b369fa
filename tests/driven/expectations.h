// What the window must show, worked out from what the user sees (the lit
// segments and the texts of the pin boxes) and the reference table of
// characters and codes, without asking the engine. Texts are UTF-8.
#pragma once

#include <array>
#include <string>

#include "segment_pixels.h"

namespace kavelo::storm {

// The texts of the pin boxes of display pins a .. dp (tags 1 .. 8).
using PinTexts = std::array<std::string, 8>;

// The title of the pin check's message boxes.
inline constexpr const char* kPinCheckTitle = "错误！";

// The message the pin check shows first, or "" when the map is valid. A pin
// box holds one character at most: a text starts with a byte "0" .. "7" in
// GBK exactly when it does in UTF-8 (every other character is two bytes of
// 0x80 or above, or "?"), and two such one-character texts are equal in
// GBK exactly when they are in UTF-8.
std::string pin_map_fault(const PinTexts& pins);

// The four code boxes: cathode port bits, cathode code, anode port bits,
// anode code.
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

// The whole text the generate button writes under a valid pin map: six lines
// separated by CR LF.
std::string code_table_text(const PinTexts& pins);

// The port bits (8 characters "0"/"1") with every bit flipped.
std::string complement(const std::string& bits);

// Whether a port bit string and a code text ("0x07") name the same byte.
bool code_matches(const std::string& bits, const std::string& code);

}  // namespace kavelo::storm
