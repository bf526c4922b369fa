// Drawing of the six segment images (three shapes, lit and unlit).
#pragma once

#include <array>
#include <string_view>

#include "raster.h"

namespace kavelo::tools {

enum class Shape { dot, hbar, vbar };

struct NamedSegmentImage {
    std::string_view name;  // file name without ".bmp"
    Shape shape;
    bool lit;
};

inline constexpr std::array<NamedSegmentImage, 6> named_segment_images{{
    {"dot_off", Shape::dot, false},
    {"dot_on", Shape::dot, true},
    {"hbar_off", Shape::hbar, false},
    {"hbar_on", Shape::hbar, true},
    {"vbar_off", Shape::vbar, false},
    {"vbar_on", Shape::vbar, true},
}};

RgbImage draw_segment_image(Shape shape, bool lit);

}  // namespace kavelo::tools
