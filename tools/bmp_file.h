// 24-bit BMP encoding in the layout the segment buttons expect.
#pragma once

#include <cstdint>
#include <vector>

#include "raster.h"

namespace kavelo::tools {

// Uncompressed, bottom-up, BGR, rows padded to four bytes, 2834 pixels per
// metre, followed by two zero bytes that the header sizes count.
std::vector<std::uint8_t> encode_bmp24(const RgbImage& image);

}  // namespace kavelo::tools
