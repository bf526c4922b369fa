// The 16 characters and their codes, copied from the documented table rather
// than from the engine, and the wiring worked out bit by bit: the expected
// values of every test and fuzzer that checks codes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kavelo::reference {

struct Character {
    char label;              // as in the character list
    unsigned code;           // common cathode, segment a on bit 0 .. dp on bit 7
    std::string_view lit;    // the segments it lights
    unsigned default_anode;  // common-anode code under the default pin map
};

inline constexpr std::array<Character, 16> kCharacters = {{
    {'0', 0x3F, "abcdef", 0xC0},
    {'1', 0x06, "bc", 0xF9},
    {'2', 0x5B, "abdeg", 0xA4},
    {'3', 0x4F, "abcdg", 0xB0},
    {'4', 0x66, "bcfg", 0x99},
    {'5', 0x6D, "acdfg", 0x92},
    {'6', 0x7D, "acdefg", 0x82},
    {'7', 0x07, "abc", 0xF8},
    {'8', 0x7F, "abcdefg", 0x80},
    {'9', 0x6F, "abcdfg", 0x90},
    {'A', 0x77, "abcefg", 0x88},
    {'b', 0x7C, "cdefg", 0x83},
    {'c', 0x39, "adef", 0xC6},
    {'d', 0x5E, "bcdeg", 0xA1},
    {'E', 0x79, "adefg", 0x86},
    {'F', 0x71, "aefg", 0x8E},
}};

// The common-cathode codes alone, in list order.
inline constexpr std::array<unsigned, 16> kStandardCodes = [] {
    std::array<unsigned, 16> codes{};
    for (std::size_t k = 0; k < codes.size(); ++k) codes[k] = kCharacters[k].code;
    return codes;
}();

// The port bit (0 .. 7) wired to each display pin a, b, c, d, e, f, g, dp.
using Wiring = std::array<unsigned, 8>;

// The wiring of eight digits "0" .. "7", pin a first ("01234567": the default).
inline Wiring wiring_of(std::string_view digits) {
    Wiring wiring{};
    for (std::size_t pin = 0; pin < wiring.size(); ++pin)
        wiring[pin] = static_cast<unsigned>(digits.at(pin) - '0');
    return wiring;
}

// The cathode port byte of a segment code (bit i lights pin i, a = bit 0):
// the bits of lit segments are 1.
inline unsigned cathode_code(const Wiring& wiring, unsigned segment_code) {
    unsigned code = 0;
    for (std::size_t pin = 0; pin < wiring.size(); ++pin) {
        if (((segment_code >> pin) & 1U) != 0) code |= 1U << wiring[pin];
    }
    return code;
}

// The anode port byte: the bits of lit segments are 0.
inline unsigned anode_code(const Wiring& wiring, unsigned segment_code) {
    return ~cathode_code(wiring, segment_code) & 0xFFU;
}

// Eight "0"/"1", bit 7 first.
inline std::string port_bits(unsigned code) {
    std::string bits;
    for (int bit = 7; bit >= 0; --bit)
        bits += ((code >> static_cast<unsigned>(bit)) & 1U) != 0 ? '1' : '0';
    return bits;
}

// "0x" and two uppercase hex digits.
inline std::string code_text(unsigned code) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    return std::string("0x") + kHex[(code >> 4U) & 0xFU] + kHex[code & 0xFU];
}

}  // namespace kavelo::reference
