// The table for text: one entry for each character code 0x20 .. 0x7E, so a
// program shows a string with table[c - 0x20].
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "args.h"

namespace kavelo::cli {

inline constexpr unsigned kFirstAscii = 0x20;
inline constexpr unsigned kLastAscii = 0x7E;

// The 95 entries in order: a character of the glyph set (a letter in the case
// it has there), else its form of the ASCII table (ascii_table.cpp), else a
// blank; each of `glyphs` (--glyph) overrides its entry. Or the character of
// a glyph that is no character of the table.
std::variant<std::vector<TableEntry>, std::string> ascii_entries(
    std::span<const TableEntry> glyphs);

}  // namespace kavelo::cli
