// PNG encoding of RGB and RGBA images, for the pictures under docs/ and the
// program icon's copies.
#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

namespace kavelo::tools {

// 8-bit RGB, not interlaced, every row unfiltered, compressed by zlib at its
// best level: the same image always gives the same bytes with one zlib.
std::vector<std::uint8_t> encode_png(const RgbImage& image);

// 8-bit RGBA, not interlaced, zlib at its best level. Each row filter (one
// for every row, or the usual per-row guess) is tried and the smallest file
// kept: icons are sent over the network, and the choice is deterministic.
std::vector<std::uint8_t> encode_png(const RgbaImage& image);

}  // namespace kavelo::tools
