/*
 * Encodes a picture as an uncompressed 24-bit BMP held in memory. The headers come first and
 * contain sizes, so these are computed up front and the bytes then written in a single pass with
 * nothing patched later.
 */
#include "bmp_file.h"

#include "byte_writer.h"

namespace kavelo::tools {

namespace {
constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t info_header_size = 40;
constexpr std::uint32_t pixels_per_metre = 2834;  // 72 dpi
// The buttons' pictures carry two zero bytes after the last row.
constexpr std::uint32_t trailing_bytes = 2;
}  // namespace

std::vector<std::uint8_t> encode_bmp24(const RgbImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    const std::uint32_t row_bytes = width * 3;
    // Rounds up to a multiple of four: a row of 5 pixels has 15 bytes and a stride of 16, so one
    // zero follows it.
    const std::uint32_t stride = (row_bytes + 3) / 4 * 4;
    const std::uint32_t data_size = stride * height + trailing_bytes;
    const std::uint32_t offset = file_header_size + info_header_size;

    ByteWriter w;
    w.u8('B');
    w.u8('M');
    // For 5 by 2 pixels the data takes 16 * 2 + 2 = 34 bytes and the file 54 + 34 = 88.
    w.u32(offset + data_size);
    w.u16(0);
    w.u16(0);
    w.u32(offset);

    w.u32(info_header_size);
    w.u32(width);
    w.u32(height);  // positive: bottom row first
    w.u16(1);
    w.u16(24);
    w.u32(0);
    w.u32(data_size);
    w.u32(pixels_per_metre);
    w.u32(pixels_per_metre);
    w.u32(0);
    w.u32(0);

    for (int row = image.height - 1; row >= 0; --row) {
        for (int col = 0; col < image.width; ++col) {
            const Rgb p = image.at(col, row);
            w.u8(p.b);
            w.u8(p.g);
            w.u8(p.r);
        }
        w.zeros(stride - row_bytes);
    }
    w.zeros(trailing_bytes);
    return w.take();
}

}  // namespace kavelo::tools
