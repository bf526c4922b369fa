// The glyph set of kavelo-gen, written here from the segments each glyph
// lights (a = 0x01, b = 0x02, c = 0x04, d = 0x08, e = 0x10, f = 0x20,
// g = 0x40): the expected values of the tests, independent of the program.
#pragma once

#include <array>
#include <string_view>

namespace kavelo::test {

struct GlyphCode {
    std::string_view character;
    unsigned code;
};

inline constexpr std::array<GlyphCode, 46> kGlyphCodes{{
    {"0", 0x3F},             // a b c d e f
    {"1", 0x06},             // b c
    {"2", 0x5B},             // a b d e g
    {"3", 0x4F},             // a b c d g
    {"4", 0x66},             // b c f g
    {"5", 0x6D},             // a c d f g
    {"6", 0x7D},             // a c d e f g
    {"7", 0x07},             // a b c
    {"8", 0x7F},             // a b c d e f g
    {"9", 0x6F},             // a b c d f g
    {"A", 0x77},             // a b c e f g
    {"b", 0x7C},             // c d e f g
    {"c", 0x39},             // a d e f, the standard table's c
    {"d", 0x5E},             // b c d e g
    {"E", 0x79},             // a d e f g
    {"F", 0x71},             // a e f g
    {"C", 0x39},             // a d e f
    {"G", 0x3D},             // a c d e f
    {"H", 0x76},             // b c e f g
    {"J", 0x1E},             // b c d e
    {"L", 0x38},             // d e f
    {"P", 0x73},             // a b e f g
    {"U", 0x3E},             // b c d e f
    {"h", 0x74},             // c e f g
    {"n", 0x54},             // c e g
    {"o", 0x5C},             // c d e g
    {"q", 0x67},             // a b c f g
    {"r", 0x50},             // e g
    {"t", 0x78},             // d e f g
    {"u", 0x1C},             // c d e
    {"y", 0x6E},             // b c d f g
    {"-", 0x40},             // g
    {"_", 0x08},             // d
    {"=", 0x48},             // d g
    {"\xc2\xb0", 0x63},      // the degree sign: a b f g
    {"O", 0x3F},             // as 0
    {"S", 0x6D},             // as 5
    {"I", 0x06},             // as 1
    {"Z", 0x5B},             // as 2
    {".", 0x80},             // dp
    {"?", 0x53},             // a b e g
    {"[", 0x39},             // a d e f
    {"]", 0x0F},             // a b c d
    {"'", 0x20},             // f
    {"\xef\xbf\xa3", 0x01},  // the overline (fullwidth macron): a
    {" ", 0x00},             // blank
}};

}  // namespace kavelo::test
