/*
 * Checks a BMP's headers and copies its pixels into a top-down array. decode_bmp reads the
 * little-endian fields, answers nullopt for a form it does not support, and makes sure the rows
 * fit into the given bytes before it allocates or reads a pixel. The small integer readers check
 * no bounds themselves, so they depend on the size test at its start.
 */
#include "bmp_image.h"

#include <cstdlib>

namespace kavelo {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8U |
           static_cast<std::uint32_t>(b[at + 2]) << 16U |
           static_cast<std::uint32_t>(b[at + 3]) << 24U;
}

std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8U);
}

std::int32_t s32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(u32(b, at));
}

}  // namespace

std::optional<BmpImage> decode_bmp(std::span<const std::uint8_t> bytes) {
    // The size test must stand first: it covers the two signature bytes and the header fields read
    // below, the last of which ends at byte 33.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const std::uint32_t data_offset = u32(bytes, 10);
    const std::uint32_t header_size = u32(bytes, 14);
    const std::int32_t width = s32(bytes, 18);
    const std::int32_t height = s32(bytes, 22);
    const std::uint16_t planes = u16(bytes, 26);
    const std::uint16_t bits = u16(bytes, 28);
    const std::uint32_t compression = u32(bytes, 30);
    // Bounding the height here also keeps std::abs below away from the smallest int, whose
    // absolute value does not fit.
    if (header_size < kInfoHeaderSize || planes != 1 || (bits != 24 && bits != 32) ||
        compression != 0 || width <= 0 || width > kMaxBmpSide || height == 0 ||
        height < -kMaxBmpSide || height > kMaxBmpSide)
        return std::nullopt;

    // A positive height stores the bottom row first.
    const bool bottom_up = height > 0;
    const auto rows = static_cast<std::size_t>(std::abs(height));
    const auto columns = static_cast<std::size_t>(width);
    const std::size_t pixel_size = bits / 8U;
    // Each row is padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are
    // stored in 16.
    const std::size_t stride = (columns * pixel_size + 3U) / 4U * 4U;
    // The offset is compared with the size before the subtraction, which would otherwise wrap. The
    // division counts whole strides, so the last row needs its padding too.
    if (data_offset < kFileHeaderSize + header_size || data_offset > bytes.size() ||
        (bytes.size() - data_offset) / stride < rows)
        return std::nullopt;

    BmpImage image;
    image.width = width;
    image.height = static_cast<int>(rows);
    image.pixels.resize(rows * columns);
    for (std::size_t y = 0; y < rows; ++y) {
        // With 3 rows stored bottom-up, output row 0 comes from stored row 2.
        const std::size_t stored_row = bottom_up ? rows - 1 - y : y;
        const std::size_t row_start = data_offset + stored_row * stride;
        for (std::size_t x = 0; x < columns; ++x) {
            const std::size_t p = row_start + x * pixel_size;  // blue, green, red
            // The fourth byte of a 32-bit pixel is skipped, so the top byte of the result stays 0.
            image.pixels[y * columns + x] = static_cast<std::uint32_t>(bytes[p + 2]) << 16U |
                                            static_cast<std::uint32_t>(bytes[p + 1]) << 8U |
                                            bytes[p];
        }
    }
    return image;
}

}  // namespace kavelo
