// Reads the pixels of a BMP file held in memory: the uncompressed 24- and
// 32-bit kinds, which the segment pictures are. Every field is checked
// against the bytes there are, so any bytes at all can be given.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kavelo {

struct BmpImage {
    int width = 0;
    int height = 0;
    // Top row first, each pixel 0x00RRGGBB.
    std::vector<std::uint32_t> pixels;

    [[nodiscard]] std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Pictures larger than this on either side are not ours.
inline constexpr int kMaxBmpSide = 4096;

// The picture, or nullopt when the bytes are no BMP file of these kinds.
std::optional<BmpImage> decode_bmp(std::span<const std::uint8_t> bytes);

}  // namespace kavelo
