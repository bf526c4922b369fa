// The segment buttons as the storm aims at them: which pixels of each image
// are coloured (the shape, which takes clicks) and which are white (seen
// through), placed where the description puts the eight buttons.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "layout.h"
#include "segment_images.h"

namespace kavelo::storm {

// Display pins a, b, c, d, e, f, g, dp (0 .. 7): whether each segment is lit.
using LitSegments = std::array<bool, 8>;

// The segment button and the pin box of display pin `pin` (UTF-8 names).
std::string segment_name(std::size_t pin);
std::string pin_box_name(std::size_t pin);

// The shape each segment button shows.
SegmentShape shape_of(std::size_t pin);

// The pixels of one segment image, from its 24-bit BMP file.
struct SegmentPixels {
    int width = 0;
    int height = 0;
    std::vector<bool> coloured;  // row by row from the top
    std::vector<Point> coloured_points;
    std::vector<Point> white_points;

    [[nodiscard]] bool is_coloured(Point at) const {
        return at.x >= 0 && at.y >= 0 && at.x < width && at.y < height &&
               coloured[static_cast<std::size_t>(at.y * width + at.x)];
    }
};

// Reads a bottom-up 24-bit BMP file; throws std::runtime_error on any other.
SegmentPixels decode_segment_bmp(std::span<const std::uint8_t> bmp);

// The pixels of a shape's lit or unlit image.
const SegmentPixels& segment_pixels(SegmentShape shape, bool lit);

// The pixels segment `pin` shows when `lit` says so.
const SegmentPixels& pixels_of(std::size_t pin, const LitSegments& lit);

// The segment whose shape, as `lit` draws the diagram, holds the client point
// `at`; -1 where no segment's shape does.
int segment_at(Point at, const LitSegments& lit);

}  // namespace kavelo::storm
