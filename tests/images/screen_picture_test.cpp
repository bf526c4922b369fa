// The pictures as a screen of more than 96 DPI shows them: the six segment
// images drawn anew at the scaled size, any other BMP with its pixels
// repeated; at the picture's own size its own pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "screen_picture.h"
#include "segment_images.h"

namespace kavelo {
namespace {

constexpr std::uint32_t kWhite = 0xffffff;

// Covered pixels of the horizontal bar (70 x 13): in row y, columns d to
// 69 - d with d = max(0, |y - 6| - 1).
bool hbar_covers(int x, int y) {
    if (x < 0 || y < 0 || x >= 70 || y >= 13) return false;
    const int d = std::max(0, std::abs(y - 6) - 1);
    return x >= d && x <= 69 - d;
}

TEST(ScreenPicture, AtItsOwnSizeThePicturesOwnPixels) {
    const auto bytes = segment_image(SegmentShape::hbar, true);
    const auto own = decode_bmp(bytes);
    const auto shown = picture_at_size(bytes, 70, 13);
    ASSERT_TRUE(own && shown);
    EXPECT_EQ(shown->pixels, own->pixels);
}

TEST(ScreenPicture, SegmentsAreDrawnAtTheScaledSizeInTheirShape) {
    for (const int factor : {2, 3}) {
        SCOPED_TRACE(factor);
        const auto shown =
            picture_at_size(segment_image(SegmentShape::hbar, true), 70 * factor, 13 * factor);
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->width, 70 * factor);
        ASSERT_EQ(shown->height, 13 * factor);
        for (int y = 0; y < 13; ++y) {
            for (int x = 0; x < 70; ++x) {
                bool inner = true;    // the pixel and its eight neighbours covered
                bool outside = true;  // neither the pixel nor a neighbour covered
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        inner = inner && hbar_covers(x + dx, y + dy);
                        outside = outside && !hbar_covers(x + dx, y + dy);
                    }
                for (int sy = 0; sy < factor; ++sy)
                    for (int sx = 0; sx < factor; ++sx) {
                        const std::uint32_t p = shown->at(x * factor + sx, y * factor + sy);
                        if (inner) {
                            EXPECT_NE(p, kWhite) << x << "," << y;
                        }
                        if (outside) {
                            EXPECT_EQ(p, kWhite) << x << "," << y;
                        }
                    }
            }
        }
        // The lit fill in the middle, the unlit one in the unlit picture.
        EXPECT_EQ(shown->at(35 * factor, 6 * factor), 0xff0606U);
        const auto unlit =
            picture_at_size(segment_image(SegmentShape::hbar, false), 70 * factor, 13 * factor);
        ASSERT_TRUE(unlit);
        EXPECT_EQ(unlit->at(35 * factor, 6 * factor), 0xffe6e6U);
    }
}

TEST(ScreenPicture, OtherPicturesRepeatTheirPixels) {
    // A 2 x 2 BMP, 24 bits, bottom row first: blue, green / red, white.
    std::vector<std::uint8_t> bmp{'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                  2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0,
                                  0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
    for (const std::uint8_t b : {0, 0, 255, 255, 255, 255, 0, 0}) bmp.push_back(b);  // red, white
    for (const std::uint8_t b : {255, 0, 0, 0, 255, 0, 0, 0}) bmp.push_back(b);      // blue, green
    const auto shown = picture_at_size(bmp, 5, 3);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width, 5);
    ASSERT_EQ(shown->height, 3);
    const std::set<std::uint32_t> own{0x0000ff, 0x00ff00, 0xff0000, kWhite};
    for (const std::uint32_t p : shown->pixels) EXPECT_EQ(own.count(p), 1U) << std::hex << p;
    EXPECT_EQ(shown->at(0, 0), 0x0000ffU);
    EXPECT_EQ(shown->at(4, 2), kWhite);
}

TEST(ScreenPicture, BytesThatAreNoPictureGiveNone) {
    const std::vector<std::uint8_t> nothing{'B', 'M', 1, 2, 3};
    EXPECT_FALSE(picture_at_size(nothing, 20, 20));
    EXPECT_FALSE(picture_at_size({}, 20, 20));
}

}  // namespace
}  // namespace kavelo
