// The designer's preview as the player reads it: where each digit's segments
// stand in the picture (the model's geometry constants, designer/
// preview_picture.h), which colour counts as lit, and the patterns a table
// names, from the reference codes (tests/shared), never from the model's code.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "layout.h"

namespace kavelo::storm {

// How a probed segment glows.
enum class Glow { unlit, ghost, lit };

// The points probed on digit `digit` (1 = the leftmost as seen) of the
// preview picture, from its top left: the middles of a .. g, then the point,
// at its place on an upright digit (bottom right) or on a display turned
// upside down (top left: the bottom right corner turned).
std::array<Point, 8> preview_points(int digit, bool turned);

// Where the picture of `digits` digits starts in the preview's place as the
// description gives it (`place_width` wide): the picture is as wide as its
// digits and stands in the middle of that place.
int preview_offset(int place_width, int digits);

// Segments a .. g on bits 0 .. 6, the point on bit 7, of a pattern as a table
// writes it: a character of the reference table ("7", "b"), the same with
// its point ("2."), or "=" and segment letters ("=g", "=adp": p is the point,
// "=" alone nothing lit). nullopt for anything else.
std::optional<unsigned> pattern_bits(const std::string& pattern);

// The glow of a probed colour: the model's lit or ghost colour exactly, else
// unlit.
Glow glow_of(const Rgb& colour);

// "a b dp" for bits, "none" for 0.
std::string segment_letters(unsigned bits);

}  // namespace kavelo::storm
