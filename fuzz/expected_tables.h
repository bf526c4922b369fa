// The fuzz targets' expected values, built from the reference table of codes
// bit by bit: deliberately independent of the engine's text-based route
// through port bit strings and radix conversion.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "reference_codes.h"

namespace kavelo::fuzz {

using reference::cathode_code;
using reference::code_text;
using reference::kStandardCodes;
using reference::port_bits;
using reference::Wiring;

// The wiring that eight pin texts name when each is a single byte "0" .. "7"
// and no two are equal; nullopt for anything else.
std::optional<Wiring> wiring_of(std::span<const std::string> pins);

// The segment code of a segment string (dp .. a): "0" is unlit, any other
// byte and any missing one lit.
unsigned segment_code_of(std::string_view segments);

// The 16 code texts of the standard characters under `wiring`, comma-separated;
// the anode list holds the complements.
std::string code_list(const Wiring& wiring, bool anode);

// The Keil C51 array type of the generated table.
inline constexpr std::string_view kKeilArrayType = "unsigned char code ";

// How the comment lines above the arrays are marked: "//" as in Keil C51, or
// "/* */" for the C89 modes of SDCC.
enum class CommentStyle { line, block };

// The generated table for `wiring`: both arrays with their comment lines, each
// array declared with `array_type`.
std::string code_table(const Wiring& wiring, std::string_view array_type = kKeilArrayType,
                       CommentStyle comments = CommentStyle::line);

}  // namespace kavelo::fuzz
