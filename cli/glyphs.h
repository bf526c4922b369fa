// The characters kavelo-gen can put in a table, each with the segments it
// lights. The set is data (glyphs.cpp); --glyph adds to it or overrides it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavelo::cli {

// A character and the letters of its lit segments (a .. g and dp).
struct Glyph {
    std::string_view character;  // one UTF-8 character
    std::string_view segments;
};

// The documented glyph set. It starts with the 16 characters of the standard
// table, 0-9 A b c d E F, in that order, with exactly their codes.
std::span<const Glyph> glyph_set();
inline constexpr std::size_t kStandardGlyphCount = 16;

// Why segment letters are refused: an unknown letter, or one given twice.
struct SegmentFault {
    bool twice = false;
    std::string letter;  // the unknown character, or the letter given twice
};

// The segment code of segment letters: a on bit 0 .. g on bit 6, dp on bit 7,
// or why the letters are refused.
std::variant<unsigned, SegmentFault> segment_code(std::string_view letters);

// The segment string of a segment code: eight "0"/"1", dp first and a last.
std::string segment_string(unsigned code);

// The glyph set with the user's own glyphs laid over it.
class GlyphTable {
  public:
    GlyphTable();

    // Defines `character` (one UTF-8 character), or redefines a glyph of the set.
    void define(const std::string& character, unsigned code);

    // The code of `character`; a letter the table lacks in its case is looked
    // up in the other case ("a" finds A, "B" finds b).
    const unsigned* find(std::string_view character) const;

  private:
    struct Entry {
        std::string character;
        unsigned code;
    };
    const Entry* find_exact(std::string_view character) const;

    std::vector<Entry> entries_;
};

}  // namespace kavelo::cli
