/*
 * Checks decode_bmp on the program's own segment pictures. Intact ones must give the right size
 * and colours at chosen points; copies with a damaged header or missing bytes must be refused. The
 * damaged copies are patched from a good picture, so the rest of each file stays as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bmp_image.h"
#include "segment_images.h"

namespace kavelo {
namespace {

std::vector<std::uint8_t> lit(SegmentShape shape) {
    const auto image = segment_image(shape, true);
    return {image.begin(), image.end()};
}

// Writes v low byte first, as BMP headers store numbers: 14 at offset 22 becomes 0E 00 00 00 in
// bytes 22 to 25.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(BmpImage, SegmentPicturesDecodeTopRowFirst) {
    const auto dot = decode_bmp(lit(SegmentShape::dot));
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->width, 13);
    EXPECT_EQ(dot->height, 13);
    EXPECT_EQ(dot->at(0, 0), 0xFFFFFFU);    // white corner
    EXPECT_EQ(dot->at(6, 6), 0xFF0606U);    // the lit fill
    EXPECT_EQ(dot->at(12, 11), 0xFFFFFFU);  // row 11 covers 2 .. 11
    EXPECT_NE(dot->at(11, 11), 0xFFFFFFU);
    const auto vbar = decode_bmp(lit(SegmentShape::vbar));
    ASSERT_TRUE(vbar);
    EXPECT_EQ(vbar->width, 16);
    EXPECT_EQ(vbar->height, 70);
    EXPECT_NE(vbar->at(6, 0), 0xFFFFFFU);  // the top point: row 0 covers 6 .. 10
    EXPECT_EQ(vbar->at(5, 0), 0xFFFFFFU);
    EXPECT_EQ(vbar->at(15, 69), 0xFFFFFFU);
}

TEST(BmpImage, BrokenFilesAreRefused) {
    const std::vector<std::uint8_t> good = lit(SegmentShape::hbar);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    };
    // Offsets count from the start of the file. 0x80000000 is the one height that cannot be
    // negated in 32 signed bits, so it tries the top-down case at its limit.
    const Case cases[] = {
        {"signature", 0, 0x4142},
        {"pixel data beyond the end", 10, 0xFFFFFF00},
        {"data inside the header", 10, 20},
        {"header too small", 14, 12},
        {"no width", 18, 0},
        {"huge width", 18, 0x7FFFFFFF},
        {"huge height", 22, 0x80000000},
        {"no height", 22, 0},
        {"16 bits", 28, 16},
        {"compressed", 30, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        if (c.at == 0) {
            bytes[0] = 'X';
        } else if (c.at == 28) {
            // The bit count is two bytes wide; a four-byte write here would also change the
            // compression field at 30.
            bytes[28] = static_cast<std::uint8_t>(c.value);
        } else {
            put32(bytes, c.at, c.value);
        }
        EXPECT_FALSE(decode_bmp(bytes)) << c.what;
    }
    // Cut short anywhere.
    for (std::size_t size : {std::size_t{0}, std::size_t{2}, std::size_t{53}, good.size() - 3})
        EXPECT_FALSE(decode_bmp(std::span(good.data(), size))) << size;
    // A taller picture than the bytes hold.
    std::vector<std::uint8_t> tall = good;
    put32(tall, 22, 14);
    EXPECT_FALSE(decode_bmp(tall));
    // Stored top row first (negative height) is read as such.
    std::vector<std::uint8_t> top_down = lit(SegmentShape::dot);
    put32(top_down, 22, static_cast<std::uint32_t>(-13));
    const auto flipped = decode_bmp(top_down);
    ASSERT_TRUE(flipped);
    // Of 13 rows, row 11 of the bottom-up picture is stored as row 13 - 1 - 11 = 1, which is where
    // it appears once the file is read top down.
    EXPECT_EQ(flipped->at(11, 1), decode_bmp(lit(SegmentShape::dot))->at(11, 11));
}

}  // namespace
}  // namespace kavelo
