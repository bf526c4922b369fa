/*
 * Turns an RGB image into the bytes of a PNG file held in memory. The pixels are first laid out as
 * rows with a leading filter byte, then compressed as one zlib stream, and wrapped in chunks
 * behind the PNG signature.
 */
#include "png_file.h"

#include <zlib.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace kavelo::tools {
namespace {

// PNG stores its integers with the highest byte first: 258 becomes 0, 0, 1, 2.
void put_u32_be(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((v >> static_cast<unsigned>(shift)) & 0xFFU));
    }
}

// Length, type, data and the CRC of type and data.
void put_chunk(std::vector<std::uint8_t>& out, std::string_view type,
               const std::vector<std::uint8_t>& data) {
    put_u32_be(out, static_cast<std::uint32_t>(data.size()));
    // An index, not a pointer, since the inserts may move the buffer. The CRC starts here and so
    // leaves out the length.
    const std::size_t type_at = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const auto crc = crc32(0L, out.data() + type_at, static_cast<uInt>(out.size() - type_at));
    put_u32_be(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encode_png(const RgbImage& image) {
    std::vector<std::uint8_t> header;
    put_u32_be(header, static_cast<std::uint32_t>(image.width));
    put_u32_be(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(),
                  {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace

    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(image.height) *
                 (1 + 3 * static_cast<std::size_t>(image.width)));
    for (int row = 0; row < image.height; ++row) {
        rows.push_back(0);  // filter: none
        for (int col = 0; col < image.width; ++col) {
            const Rgb px = image.at(col, row);
            rows.insert(rows.end(), {px.r, px.g, px.b});
        }
    }
    // compressBound gives the worst case; compress2 then overwrites `size` with the length really
    // used, and the resize below drops the rest.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> compressed(size);
    if (compress2(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress the image");
    }
    compressed.resize(size);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The format requires IHDR first and IEND, which has no data, last.
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", compressed);
    put_chunk(png, "IEND", {});
    return png;
}

}  // namespace kavelo::tools
