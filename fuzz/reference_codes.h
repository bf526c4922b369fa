// Segment codes worked out directly from the wiring, bit by bit, as the
// fuzz targets' expected values. Deliberately independent of the engine's
// text-based route through port bit strings and radix conversion.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kavelo::fuzz {

// The port bit (0 .. 7) wired to each display pin a, b, c, d, e, f, g, dp.
using Wiring = std::array<unsigned, 8>;

// Common-cathode codes of 0-9, A, b, c, d, E, F with segment a on bit 0.
inline constexpr std::array<unsigned, 16> kStandardCodes = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71,
};

// The wiring that eight pin texts name when each is a single byte "0" .. "7"
// and no two are equal; nullopt for anything else.
std::optional<Wiring> wiring_of(std::span<const std::string> pins);

// The cathode port byte of a segment code (bit i lights pin i, a = bit 0).
unsigned cathode_code(const Wiring& wiring, unsigned segment_code);

// The segment code of a segment string (dp .. a): "0" is unlit, any other
// byte and any missing one lit.
unsigned segment_code_of(std::string_view segments);

// Eight "0"/"1", bit 7 first.
std::string port_bits(unsigned code);

// "0x" and two uppercase hex digits.
std::string code_text(unsigned code);

// The 16 code texts of the standard characters under `wiring`, comma-separated;
// the anode list holds the complements.
std::string code_list(const Wiring& wiring, bool anode);

// The Keil C51 array type of the generated table.
inline constexpr std::string_view kKeilArrayType = "unsigned char code ";

// The generated table for `wiring`: both arrays with their comment lines, each
// array declared with `array_type`.
std::string code_table(const Wiring& wiring, std::string_view array_type = kKeilArrayType);

}  // namespace kavelo::fuzz
