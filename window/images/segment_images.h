// The six segment images (complete 24-bit BMP files) and the lit test.
//
// A segment is lit exactly when its button's picture is byte for byte the
// lit image of the button's shape; the buttons start with these same bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kavelo {

enum class SegmentShape { dot, hbar, vbar };

// The complete BMP file of a shape's lit or unlit image.
std::span<const std::uint8_t> segment_image(SegmentShape shape, bool lit);

// By file name without extension ("dot_off" .. "vbar_on"); empty span when unknown.
std::span<const std::uint8_t> segment_image_named(std::string_view name);

// The lit test: same length as the shape's lit image, then every byte equal.
bool is_lit_image(std::span<const std::uint8_t> picture, SegmentShape shape);

}  // namespace kavelo
