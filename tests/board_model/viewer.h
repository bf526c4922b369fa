// What a viewer reads off the display: the physical digits turned into the
// positions the viewer sees left to right, for a display mounted upside down
// (--flip) or seen in a mirror (--mirror), and texts named by their glyphs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavelo::board_model {

struct Orientation {
    bool flip = false;    // turned 180 degrees
    bool mirror = false;  // seen in a mirror
};

struct SeenDigit {
    unsigned segments = 0;  // a .. g as the viewer sees them, a = bit 0
    bool point = false;     // a point right after this position

    bool operator==(const SeenDigit&) const = default;
};

struct SeenRow {
    std::vector<SeenDigit> digits;
    // A point left of the first position, where no text puts one: a dp that
    // --flip or --mirror moves to the left of its digit.
    bool point_before = false;

    bool operator==(const SeenRow&) const = default;
};

// The row seen from the segments each physical digit lights (a = bit 0 ..
// dp = bit 7, digit 0 the leftmost on the part).
SeenRow seen_row(const std::vector<unsigned>& physical, Orientation orientation);

// The segments each physical digit must light for the viewer to see `row`:
// the inverse of seen_row.
std::vector<unsigned> physical_pattern(const SeenRow& row, Orientation orientation);

// `text` on `digits` positions, left-aligned: each character its glyph, a
// '.' the point of the character before it (a '.' first or after another
// '.' takes a blank position of its own), the rest blank. Throws
// std::invalid_argument for a character without a glyph or a text too long.
SeenRow text_row(std::string_view text, std::size_t digits);

// The row as text: each position the character of its glyph ('?' shapes
// included), "[0xNN]" for a shape no glyph has, a '.' after a position with
// its point, a leading '.' for point_before.
std::string row_text(const SeenRow& row);

}  // namespace kavelo::board_model
