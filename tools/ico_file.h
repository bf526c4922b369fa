// Windows icon (.ico) files: BMP-in-ICO images with their AND masks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "raster.h"

namespace kavelo::tools {

// One square image of an icon file, pixels top-down.
struct IconImage {
    int size = 0;
    int bits = 0;                       // 4, 8 (palette) or 32 (BGRA)
    std::vector<Rgb> palette;           // 4 and 8 bits: at most 1 << bits colours
    std::vector<std::uint8_t> indices;  // 4 and 8 bits: one per pixel
    std::vector<Rgba> pixels;           // 32 bits: straight alpha
    std::vector<std::uint8_t> masked;   // the AND mask: 1 = transparent
};

// 16 colours from the standard palette, nearest colour, no dithering; pixels
// less than half opaque become transparent.
IconImage to_16_colours(const RgbaImage& image);
// At most 255 colours of the image itself (median cut when it has more), and
// index 0 black for the transparent pixels.
IconImage to_256_colours(const RgbaImage& image);
// True colour with alpha; the mask covers the fully transparent pixels.
IconImage to_true_colour(const RgbaImage& image);

std::vector<std::uint8_t> encode_ico(std::span<const IconImage> images);

}  // namespace kavelo::tools
