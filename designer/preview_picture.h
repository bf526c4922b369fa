// The preview of the display as a picture button's BMP: the digits as the
// board shows the text (the buffer bytes the generated code puts there, seen
// through the board's wiring, flip and mirror), and the frames of a slow scan.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "designer_options.h"

namespace kavelo::designer::preview {

// A digit's cell, in pixels at 96 DPI; the digits stand left to right with no
// gap, digit 1 (the leftmost as seen) at x 0, so the picture is
// digits x kCellWidth by kCellHeight.
inline constexpr int kCellWidth = 40;
inline constexpr int kCellHeight = 70;

// The upright digit's frame in its cell: the vertical segments stand on
// kLeft and kRight, the horizontal ones lie on kTop, kMiddle and kBottom;
// each is kThickness wide and stops kGap short of the corners. The point is
// a square of kPointSide beside the digit's bottom right corner (kPointOffset
// out), or at the corner a turned or mirrored digit puts it.
inline constexpr int kLeft = 9;
inline constexpr int kRight = 29;
inline constexpr int kTop = 8;
inline constexpr int kMiddle = 34;
inline constexpr int kBottom = 60;
inline constexpr int kThickness = 4;
inline constexpr int kGap = 3;
inline constexpr int kPointSide = 5;
inline constexpr int kPointOffset = 6;

struct PixelPoint {
    int x = 0;
    int y = 0;  // from the top
};

// Where segment `segment` (0 a .. 6 g, 7 dp) of an upright digit has its
// centre, in a cell whose top left is (0, 0).
PixelPoint segment_centre(unsigned segment);

// The colours, as R, G, B.
using Colour = std::array<unsigned char, 3>;
inline constexpr Colour kFace = {24, 24, 24};
inline constexpr Colour kLit = {255, 40, 40};
inline constexpr Colour kUnlit = {60, 20, 20};
inline constexpr Colour kGhost = {110, 30, 30};
// A colour the picture never holds, so that all of it is opaque.
inline constexpr Colour kTransparent = {255, 0, 255};

// What each digit shows as seen, digit 1 first: the segments lit at their
// places as seen (a on bit 0 .. g on bit 6, the point on bit 7), wherever a
// turned digit's point falls.
std::vector<unsigned> seen_codes(const DesignerOptions& options);

// Where a digit's point is seen: bottom right upright, top left turned,
// bottom left mirrored, top right both.
PixelPoint point_centre(const DesignerOptions& options);

// The segment (0 a .. 7 dp, as seen) whose drawing holds point (x, y) of an
// upright digit's cell, if any: the wiring finder's clicks on a drawn digit.
std::optional<unsigned> segment_at(int x, int y);

// The whole display, as a 24-bit bottom-up BMP file.
std::string preview_picture(const DesignerOptions& options);

// Frame `frame` (0 .. digits - 1) of the slow scan: only that digit lit; with
// options.blank off, the segments of the digit before it glow faintly on it.
std::string scan_frame(const DesignerOptions& options, unsigned frame);

}  // namespace kavelo::designer::preview
