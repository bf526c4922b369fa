/*
 * Turns what a test needs to know of the designer's preview into values it can compare: the places
 * to probe on a digit, the glow of a probed colour and the segments a pattern lights. One order of
 * segments holds throughout, a .. g as 0 .. 6 and the point as 7. An index into the points of
 * preview_points is therefore also the bit to look at in the result of pattern_bits and the place
 * of the segment's name in kLetters.
 */
#include "preview_probe.h"

#include "preview_picture.h"
#include "reference_codes.h"

namespace kavelo::storm {
namespace {

namespace geometry = designer::preview;

constexpr const char* kLetters[8] = {"a", "b", "c", "d", "e", "f", "g", "dp"};

Rgb rgb(const geometry::Colour& c) { return {c[0], c[1], c[2]}; }

}  // namespace

std::array<Point, 8> preview_points(int digit, bool turned) {
    using namespace geometry;
    // The bars lie on the frame's lines and stop short of its corners, so
    // each one's middle is the middle of its line between two corners.
    const int across = (kLeft + kRight) / 2;
    const int upper = (kTop + kMiddle) / 2;
    const int lower = (kMiddle + kBottom) / 2;
    const Point point =
        turned ? Point{kLeft - kPointOffset, kTop} : Point{kRight + kPointOffset, kBottom};
    std::array<Point, 8> points = {{{across, kTop},
                                    {kRight, upper},
                                    {kRight, lower},
                                    {across, kBottom},
                                    {kLeft, lower},
                                    {kLeft, upper},
                                    {across, kMiddle},
                                    point}};
    // Digit 1 stays where it is and each further digit stands one cell width to the right; the
    // point moves along with its digit.
    for (Point& p : points) p.x += (digit - 1) * kCellWidth;
    return points;
}

int preview_offset(int place_width, int digits) {
    return (place_width - digits * geometry::kCellWidth) / 2;
}

std::optional<unsigned> pattern_bits(const std::string& pattern) {
    if (!pattern.empty() && pattern[0] == '=') {
        unsigned bits = 0;
        for (std::size_t i = 1; i < pattern.size(); ++i) {
            const char c = pattern[i];
            // A d followed by p is read as the point, so "=adp" gives 0x81, a and the point
            // without segment d, while "=apd" gives 0x89.
            if (c == 'd' && i + 1 < pattern.size() && pattern[i + 1] == 'p') {
                bits |= 0x80U;
                ++i;
            } else if (c == 'p') {
                bits |= 0x80U;
            } else if (c >= 'a' && c <= 'g') {
                bits |= 1U << static_cast<unsigned>(c - 'a');
            } else {
                return std::nullopt;
            }
        }
        return bits;
    }
    // "2." looks up 2 and adds 0x80; a lone "." has length 1 and is looked up as a label itself.
    const bool point = pattern.size() == 2 && pattern[1] == '.';
    if (pattern.size() != 1 && !point) return std::nullopt;
    for (const reference::Character& character : reference::kCharacters)
        if (character.label == pattern[0]) return character.code | (point ? 0x80U : 0U);
    return std::nullopt;
}

Glow glow_of(const Rgb& colour) {
    if (colour == rgb(geometry::kLit)) return Glow::lit;
    if (colour == rgb(geometry::kGhost)) return Glow::ghost;
    return Glow::unlit;
}

std::string segment_letters(unsigned bits) {
    std::string letters;
    for (unsigned segment = 0; segment < 8; ++segment) {
        if (((bits >> segment) & 1U) == 0) continue;
        if (!letters.empty()) letters += ' ';
        letters += kLetters[segment];
    }
    return letters.empty() ? "none" : letters;
}

}  // namespace kavelo::storm
