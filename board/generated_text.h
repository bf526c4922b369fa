// The pieces every board writer builds its text from: the lines end in
// "\r\n" like the rest of kavelo-gen's output, bytes are written as C writes
// them.
#pragma once

#include <string>
#include <string_view>

namespace kavelo::board {

inline constexpr std::string_view kLineEnd = "\r\n";

// `text` and the line end.
inline std::string line(std::string_view text) { return std::string(text) + std::string(kLineEnd); }

// "0x" and two uppercase hex digits.
inline std::string hex_byte(unsigned value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return std::string("0x") + kDigits[(value >> 4) & 0xFU] + kDigits[value & 0xFU];
}

}  // namespace kavelo::board
