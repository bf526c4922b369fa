/*
 * Converts between the segment bytes the digits light and the row a viewer sees, and between such
 * rows and text. seen_row and physical_pattern share the segment maps and the reversed test, one
 * reading the physical bytes and the other producing them. text_row and row_text look characters
 * up in one glyph list, which glyphs builds anew on each call.
 */
#include "viewer.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "glyph_codes.h"
#include "reference_codes.h"

namespace kavelo::board_model {
namespace {

constexpr unsigned kPoint = 0x80;

// Where segment a .. g (index) goes: turned 180 degrees a<->d, b<->e, c<->f;
// in a mirror b<->f, c<->e. Both are their own inverse.
constexpr std::array<unsigned, 7> kFlipped{3, 4, 5, 0, 1, 2, 6};
constexpr std::array<unsigned, 7> kMirrored{0, 5, 4, 3, 2, 1, 6};

// Drops bit 7, so callers carry the point separately. Through kFlipped, 0x06 (b, c) becomes 0x30
// (e, f).
unsigned moved(unsigned segments, const std::array<unsigned, 7>& to) {
    unsigned out = 0;
    for (unsigned s = 0; s < 7; ++s) {
        if (((segments >> s) & 1U) != 0) out |= 1U << to[s];
    }
    return out;
}

// The two maps commute (together a<->d, b<->c, e<->f), so the same call also undoes itself, which
// physical_pattern relies on.
unsigned turned(unsigned segments, Orientation orientation) {
    if (orientation.mirror) segments = moved(segments, kMirrored);
    if (orientation.flip) segments = moved(segments, kFlipped);
    return segments;
}

// A single turn or mirror reverses the row and moves the point to the
// left of its digit; both together do neither.
bool reversed(Orientation orientation) { return orientation.flip != orientation.mirror; }

struct Glyph {
    char character;
    unsigned code;
};

// The reference characters first, then the rest of the glyph set (ASCII only).
std::vector<Glyph> glyphs() {
    std::vector<Glyph> all;
    all.reserve(reference::kCharacters.size() + test::kGlyphCodes.size());
    for (const auto& c : reference::kCharacters) all.push_back({c.label, c.code});
    for (const auto& g : test::kGlyphCodes) {
        if (g.character.size() == 1) all.push_back({g.character[0], g.code});
    }
    return all;
}

unsigned glyph_code(char character) {
    for (const auto& glyph : glyphs()) {
        // The first match wins, so a reference character's code takes precedence over a later
        // entry for the same character.
        if (glyph.character == character) return glyph.code;
    }
    throw std::invalid_argument(std::string("no glyph for ") + character);
}

}  // namespace

SeenRow seen_row(const std::vector<unsigned>& physical, Orientation orientation) {
    const std::size_t n = physical.size();
    SeenRow row;
    row.digits.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned lit = physical[reversed(orientation) ? n - 1 - i : i];
        row.digits[i].segments = turned(lit & 0x7FU, orientation);
        if ((lit & kPoint) == 0) continue;
        if (!reversed(orientation)) {
            row.digits[i].point = true;
        } else if (i == 0) {
            // Reversed, a point lies left of its digit, so it belongs to position i - 1, which
            // position 0 lacks. Of two digits, physical digit 0 lands at position 1 and its point
            // follows position 0.
            row.point_before = true;
        } else {
            row.digits[i - 1].point = true;
        }
    }
    return row;
}

std::vector<unsigned> physical_pattern(const SeenRow& row, Orientation orientation) {
    const std::size_t n = row.digits.size();
    std::vector<unsigned> physical(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        // A point_before in an unreversed row, or a point after the last position of a reversed
        // one, has no physical dp and is dropped.
        const bool point = reversed(orientation)
                               ? (i == 0 ? row.point_before : row.digits[i - 1].point)
                               : row.digits[i].point;
        physical[reversed(orientation) ? n - 1 - i : i] =
            turned(row.digits[i].segments, orientation) | (point ? kPoint : 0U);
    }
    return physical;
}

SeenRow text_row(std::string_view text, std::size_t digits) {
    SeenRow row;
    bool joinable = false;  // whether a '.' can be the point of the last position
    for (const char c : text) {
        if (c == '.' && joinable) {
            row.digits.back().point = true;
            joinable = false;
            continue;
        }
        // "1..2" takes three positions: 1 with its point, a blank with a point, then 2.
        row.digits.push_back({c == '.' ? 0U : glyph_code(c), c == '.'});
        joinable = c != '.';
    }
    // Checked before the resize, which would silently cut the extra positions.
    if (row.digits.size() > digits) throw std::invalid_argument("text longer than the display");
    row.digits.resize(digits);
    return row;
}

std::string row_text(const SeenRow& row) {
    const auto all = glyphs();
    std::string text = row.point_before ? "." : "";
    for (const auto& digit : row.digits) {
        bool named = false;
        for (const auto& glyph : all) {
            // Where characters share a code, the earliest in the list is named.
            if (glyph.code == digit.segments) {
                text += glyph.character;
                named = true;
                break;
            }
        }
        if (!named) {
            char code[8];
            std::snprintf(code, sizeof code, "[0x%02X]", digit.segments);
            text += code;
        }
        if (digit.point) text += '.';
    }
    return text;
}

}  // namespace kavelo::board_model
