/*
 * Packs square images into one icon file: a header, a directory with one entry per image, then the
 * image data in the same order. Each image is checked and encoded first, because its directory
 * entry needs the encoded size and the offset where it will lie. The encoder indexes the pixel
 * vectors without looking at their lengths, so the check has to come before it.
 */
#include "ico_file.h"

#include <stdexcept>

#include "byte_writer.h"

namespace kavelo::tools {

namespace {

constexpr std::uint32_t directory_size = 6;
constexpr std::uint32_t entry_size = 16;
constexpr std::uint32_t info_header_size = 40;

// Rows are padded to whole 32-bit units: 16 pixels of 4 bits make 64 bits and 8 bytes, while their
// 16 mask bits still take 4 bytes.
std::uint32_t stride_of(std::uint32_t bits_per_row) { return (bits_per_row + 31) / 32 * 4; }

void check(const IconImage& im) {
    const auto pixels = static_cast<std::size_t>(im.size) * static_cast<std::size_t>(im.size);
    const bool palette = im.bits == 4 || im.bits == 8;
    // Sizes stop at 256, the largest a directory entry can express, and each vector the chosen
    // depth uses must hold exactly one item per pixel.
    if (im.size < 1 || im.size > 256 || (!palette && im.bits != 32) || im.masked.size() != pixels ||
        (palette && (im.indices.size() != pixels ||
                     im.palette.size() > (std::size_t{1} << static_cast<unsigned>(im.bits)))) ||
        (!palette && im.pixels.size() != pixels)) {
        throw std::invalid_argument("inconsistent icon image");
    }
}

// The image as stored in the file: BITMAPINFOHEADER of the doubled height,
// the colour table, the colour bitmap and the AND mask, rows bottom-up.
std::vector<std::uint8_t> encode_image(const IconImage& im) {
    const auto n = static_cast<std::uint32_t>(im.size);
    const auto bits = static_cast<std::uint32_t>(im.bits);
    const std::uint32_t colours = bits == 32 ? 0 : 1U << bits;
    const std::uint32_t xor_stride = stride_of(n * bits);
    const std::uint32_t and_stride = stride_of(n);

    ByteWriter w;
    w.u32(info_header_size);
    w.u32(n);
    w.u32(2 * n);  // colour bitmap and mask, one above the other
    w.u16(1);
    w.u16(bits);
    w.u32(0);
    // Colour rows and mask rows together, without header or colour table: 16 pixels square at 4
    // bits gives (8 + 4) * 16 = 192.
    w.u32((xor_stride + and_stride) * n);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.u32(0);

    for (std::uint32_t i = 0; i < colours; ++i) {
        // The table is always written in full, 16 or 256 entries, so a shorter palette is filled
        // up with default colours.
        const Rgb c = i < im.palette.size() ? im.palette[i] : Rgb{};
        w.u8(c.b);
        w.u8(c.g);
        w.u8(c.r);
        w.u8(0);
    }

    // Testing before the decrement runs from n - 1 down to 0 and ends there, although the counter
    // is unsigned.
    for (std::uint32_t row = n; row-- > 0;) {
        const std::size_t start = static_cast<std::size_t>(row) * n;
        const std::size_t before = w.size();
        if (bits == 32) {
            for (std::uint32_t col = 0; col < n; ++col) {
                const Rgba p = im.pixels[start + col];
                w.u8(p.rgb.b);
                w.u8(p.rgb.g);
                w.u8(p.rgb.r);
                w.u8(p.a);
            }
        } else {
            const std::uint32_t per_byte = 8 / bits;
            for (std::uint32_t col = 0; col < n; col += per_byte) {
                std::uint32_t byte = 0;
                for (std::uint32_t k = 0; k < per_byte; ++k) {
                    const std::uint32_t v = col + k < n ? im.indices[start + col + k] : 0;
                    // The leftmost pixel goes into the highest bits: at 4 bits, indices 3 and 10
                    // make 0x3A. At 8 bits the shift is 0.
                    byte |= v << (8 - bits * (k + 1));
                }
                w.u8(byte);
            }
        }
        w.zeros(xor_stride - (w.size() - before));
    }

    for (std::uint32_t row = n; row-- > 0;) {
        const std::size_t start = static_cast<std::size_t>(row) * n;
        for (std::uint32_t byte_at = 0; byte_at < and_stride; ++byte_at) {
            std::uint32_t byte = 0;
            for (std::uint32_t bit = 0; bit < 8; ++bit) {
                const std::uint32_t col = byte_at * 8 + bit;
                // Column 0 is bit 0x80. Bits past the image's width are padding and stay 0.
                if (col < n && im.masked[start + col] != 0) byte |= 0x80U >> bit;
            }
            w.u8(byte);
        }
    }
    return w.take();
}

}  // namespace

std::vector<std::uint8_t> encode_ico(std::span<const IconImage> images) {
    std::vector<std::vector<std::uint8_t>> encoded;
    for (const IconImage& im : images) {
        check(im);
        encoded.push_back(encode_image(im));
    }

    ByteWriter w;
    w.u16(0);
    w.u16(1);  // icon, not cursor
    w.u16(static_cast<std::uint32_t>(images.size()));
    // The first image starts right behind the directory: with three images, at 6 + 16 * 3 = 54.
    auto offset = static_cast<std::uint32_t>(directory_size + entry_size * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& im = images[i];
        const auto size = static_cast<std::uint32_t>(im.size);
        // The field is one byte, so 256 does not fit and is written as 0.
        w.u8(size == 256 ? 0 : size);
        w.u8(size == 256 ? 0 : size);
        w.u8(im.bits == 4 ? 16 : 0);  // colour count, 0 from 256 colours up
        w.u8(0);
        w.u16(1);
        w.u16(static_cast<std::uint32_t>(im.bits));
        w.u32(static_cast<std::uint32_t>(encoded[i].size()));
        w.u32(offset);
        offset += static_cast<std::uint32_t>(encoded[i].size());
    }
    for (const auto& e : encoded) w.bytes(e);
    return w.take();
}

}  // namespace kavelo::tools
