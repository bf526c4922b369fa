// PNG encoding of an RGB image, for the pictures under docs/.
#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

namespace kavelo::tools {

// 8-bit RGB, not interlaced, every row unfiltered, compressed by zlib at its
// best level: the same image always gives the same bytes with one zlib.
std::vector<std::uint8_t> encode_png(const RgbImage& image);

}  // namespace kavelo::tools
