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

// The 95 entries in order: the character's form of the table for text
// (ascii_table.cpp), else its glyph of the set; a letter with neither takes
// those of the other case, and any other character is a blank. Each of
// `glyphs` (--glyph) overrides its entry, and the other case's where that has
// neither. Or the character of a glyph that is no character of the table.
std::variant<std::vector<TableEntry>, std::string> ascii_entries(
    std::span<const TableEntry> glyphs);

}  // namespace kavelo::cli
