#include "ascii_table.h"

#include <array>
#include <string>

#include "glyphs.h"

namespace kavelo::cli {
namespace {

// The forms a table for text adds to the glyph set: the small letters that
// text needs apart from their capitals (the set's c is the standard table's,
// the shape of C), the usual approximations of the letters no seven-segment
// digit draws, and marks with a common form. A letter given in one case
// stands for the other too, unless that has a form of its own. Every other
// character without a glyph is a blank.
// clang-format off
constexpr auto kAsciiForms = std::to_array<Glyph>({
    {"c", "deg"},    // the lower half of C
    {"i", "c"},      // the stem of 1 without its top, as the small letter is drawn
    {"v", "cde"},    // as the small u, as V is as U
    {"K", "acefg"},  // H with a top bar
    {"M", "abcef"},  // an arch
    {"V", "bcdef"},  // as U
    {"W", "bdf"},    // three strokes
    {"X", "bcefg"},  // as H
    {"!", "bdp"},    // a stroke over a point
    {"\"", "bf"},
    {"(", "adef"},   // as [
    {")", "abcd"},   // as ]
    {",", "dp"},
    {"/", "beg"},
    {"\\", "cfg"},
    // Two strokes rising to meet at the top bar, the caret's shape in the
    // upper half; with g as well it would be the degree sign.
    {"^", "abf"},
    {"{", "adef"},   // as [
    {"|", "ef"},
    {"}", "abcd"},   // as ]
    {"~", "a"},      // the overline
});
// clang-format on

}  // namespace

std::variant<std::vector<TableEntry>, std::string> ascii_entries(
    std::span<const TableEntry> glyphs) {
    // The set, the forms over it, and the user's glyphs over both.
    GlyphTable table;
    for (const Glyph& form : kAsciiForms) {
        table.define(std::string(form.character), std::get<unsigned>(segment_code(form.segments)));
    }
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
        const unsigned* found = table.find(character);
        entries.push_back({character, found != nullptr ? *found : 0U});
    }
    return entries;
}

}  // namespace kavelo::cli
