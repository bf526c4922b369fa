#include "glyphs.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kavelo::cli {
namespace {

// Written in the letters --glyph takes, so the table reads as the user writes.
// The standard table's c is 0x39, the shape of C: both share it.
constexpr std::array<Glyph, 46> kGlyphs{{
    {"0", "abcdef"},
    {"1", "bc"},
    {"2", "abdeg"},
    {"3", "abcdg"},
    {"4", "bcfg"},
    {"5", "acdfg"},
    {"6", "acdefg"},
    {"7", "abc"},
    {"8", "abcdefg"},
    {"9", "abcdfg"},
    {"A", "abcefg"},
    {"b", "cdefg"},
    {"c", "adef"},
    {"d", "bcdeg"},
    {"E", "adefg"},
    {"F", "aefg"},
    {"C", "adef"},
    {"G", "acdef"},
    {"H", "bcefg"},
    {"J", "bcde"},
    {"L", "def"},
    {"P", "abefg"},
    {"U", "bcdef"},
    {"h", "cefg"},
    {"n", "ceg"},
    {"o", "cdeg"},
    {"q", "abcfg"},
    {"r", "eg"},
    {"t", "defg"},
    {"u", "cde"},
    {"y", "bcdfg"},
    {"-", "g"},
    {"_", "d"},
    {"=", "dg"},
    {"\xc2\xb0", "abfg"},  // the degree sign
    // The letters usually drawn as a digit, and marks.
    {"O", "abcdef"},
    {"S", "acdfg"},
    {"I", "bc"},
    {"Z", "abdeg"},
    {".", "dp"},
    {"?", "abeg"},
    {"[", "adef"},
    {"]", "abcd"},
    {"'", "f"},
    // The overline, as GBK holds it: the fullwidth macron.
    {"\xef\xbf\xa3", "a"},
    {" ", ""},  // a blank digit
}};

constexpr std::array<std::string_view, 8> kSegmentLetters = {"a", "b", "c", "d",
                                                             "e", "f", "g", "dp"};

// The bytes of the character that `text` starts with, by its first byte.
std::size_t character_length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(n, text.size());
}

// The same letter in the other case, or the text unchanged.
std::string other_case(std::string_view character) {
    std::string other(character);
    if (other.size() == 1) {
        const auto c = static_cast<unsigned char>(other[0]);
        if (std::islower(c) != 0) {
            other[0] = static_cast<char>(std::toupper(c));
        } else if (std::isupper(c) != 0) {
            other[0] = static_cast<char>(std::tolower(c));
        }
    }
    return other;
}

}  // namespace

std::span<const Glyph> glyph_set() { return kGlyphs; }

std::variant<unsigned, SegmentFault> segment_code(std::string_view letters) {
    unsigned code = 0;
    while (!letters.empty()) {
        // "dp" before "d": a lone "p" is no segment, so this is unambiguous.
        std::size_t segment = kSegmentLetters.size();
        for (std::size_t i = kSegmentLetters.size(); i-- > 0;) {
            if (letters.starts_with(kSegmentLetters[i])) {
                segment = i;
                break;
            }
        }
        if (segment == kSegmentLetters.size()) {
            return SegmentFault{false, std::string(letters.substr(0, character_length(letters)))};
        }
        const unsigned bit = 1U << segment;
        if ((code & bit) != 0) return SegmentFault{true, std::string(kSegmentLetters[segment])};
        code |= bit;
        letters.remove_prefix(kSegmentLetters[segment].size());
    }
    return code;
}

std::string segment_string(unsigned code) {
    std::string bits(8, '0');
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (((code >> i) & 1U) != 0) bits[bits.size() - 1 - i] = '1';
    }
    return bits;
}

GlyphTable::GlyphTable() {
    entries_.reserve(kGlyphs.size());
    for (const Glyph& glyph : kGlyphs) {
        entries_.push_back(
            {std::string(glyph.character), std::get<unsigned>(segment_code(glyph.segments))});
    }
}

void GlyphTable::define(const std::string& character, unsigned code) {
    for (Entry& entry : entries_) {
        if (entry.character == character) {
            entry.code = code;
            return;
        }
    }
    entries_.push_back({character, code});
}

const GlyphTable::Entry* GlyphTable::find_exact(std::string_view character) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.character == character; });
    return it == entries_.end() ? nullptr : &*it;
}

const unsigned* GlyphTable::find(std::string_view character) const {
    const Entry* entry = find_exact(character);
    if (entry == nullptr) entry = find_exact(other_case(character));
    return entry == nullptr ? nullptr : &entry->code;
}

}  // namespace kavelo::cli
