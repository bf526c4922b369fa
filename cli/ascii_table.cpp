#include "ascii_table.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "glyphs.h"

namespace kavelo::cli {
namespace {

// The forms the glyph set lacks: the usual approximations of the letters no
// seven-segment digit draws, and marks with a common form. Every other
// character without a glyph is a blank.
constexpr auto kAsciiForms = std::to_array<Glyph>({
    {"K", "acefg"},  // H with a top bar
    {"M", "abcef"},  // an arch
    {"V", "bcdef"},  // as U
    {"W", "bdf"},    // three strokes
    {"X", "bcefg"},  // as H
    {"\"", "bf"},
    {"(", "adef"},
    {")", "abcd"},
    {",", "dp"},
    {"/", "beg"},
    {"\\", "cfg"},
    {"|", "ef"},
});

const Glyph* ascii_form(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto* it = std::find_if(kAsciiForms.begin(), kAsciiForms.end(), [&](const Glyph& g) {
        return g.character.size() == 1 && (g.character[0] == c || g.character[0] == upper);
    });
    return it == kAsciiForms.end() ? nullptr : &*it;
}

}  // namespace

std::variant<std::vector<TableEntry>, std::string> ascii_entries(
    std::span<const TableEntry> glyphs) {
    GlyphTable table;
    for (const TableEntry& glyph : glyphs) {
        const auto c = static_cast<unsigned char>(glyph.character[0]);
        if (glyph.character.size() != 1 || c < kFirstAscii || c > kLastAscii) {
            return glyph.character;
        }
        table.define(glyph.character, glyph.code);
    }
    std::vector<TableEntry> entries;
    for (unsigned code = kFirstAscii; code <= kLastAscii; ++code) {
        const std::string character(1, static_cast<char>(code));
        unsigned segments = 0;
        if (const unsigned* found = table.find(character)) {
            segments = *found;
        } else if (const Glyph* form = ascii_form(character[0])) {
            segments = std::get<unsigned>(segment_code(form->segments));
        }
        entries.push_back({character, segments});
    }
    return entries;
}

}  // namespace kavelo::cli
