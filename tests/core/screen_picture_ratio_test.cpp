// The one rule of what a picture button shows at a device pixel ratio and
// which of its pixels take the mouse (screen_picture.h), as every back end
// asks it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "screen_picture.h"
#include "segment_images.h"

namespace kavelo {
namespace {

constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kRed = 0xff0000;

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A 32-bit top-down BMP of `rows`, one string per row: 'x' red, '.' white.
std::vector<std::uint8_t> bmp_of(const std::vector<const char*>& rows) {
    const auto width = static_cast<std::uint32_t>(std::strlen(rows.front()));
    const auto height = static_cast<std::uint32_t>(rows.size());
    std::vector<std::uint8_t> b{'B', 'M'};
    put32(b, 54 + width * height * 4);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, width);
    put32(b, static_cast<std::uint32_t>(-static_cast<std::int32_t>(height)));
    b.push_back(1);  // planes
    b.push_back(0);
    b.push_back(32);  // bits
    b.push_back(0);
    for (int i = 0; i < 6; ++i) put32(b, 0);  // compression, sizes, colours
    for (const char* row : rows) {
        for (const char* p = row; *p != '\0'; ++p) {
            const std::uint32_t c = *p == 'x' ? kRed : kWhite;
            put32(b, c);
        }
    }
    return b;
}

TEST(PictureAtRatio, DrawsAtTheCappedRatioOrAtItsOwnSize) {
    const auto hbar = segment_image(SegmentShape::hbar, true);
    struct Case {
        double ratio;
        int width;
        int height;
        double drawn_at;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1.0, 70, 13, 1.0},    {2.0, 140, 26, 2.0}, {1.5, 105, 20, 1.5}, {8.0, 560, 104, 8.0},
        {12.0, 560, 104, 8.0},  // capped
        {1.004, 70, 13, 1.0},   // rounds to its own size
        {0.0, 70, 13, 1.0},    {-2.0, 70, 13, 1.0}, {nan, 70, 13, 1.0},  {inf, 70, 13, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const auto picture = screen_picture(hbar, kWhite, c.ratio);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->image.width, c.width);
        EXPECT_EQ(picture->image.height, c.height);
        EXPECT_EQ(picture->ratio, c.drawn_at);
        // The button keeps its own size: what takes the mouse is in 70 x 13.
        for (const ShapeRun& run : picture->clicked) {
            EXPECT_GE(run.left, 0);
            EXPECT_LE(run.right, 70);
            EXPECT_LT(run.row, 13);
        }
    }
}

TEST(PictureAtRatio, TheMouseTakesTheButtonPixelsUnderPaintedOnes) {
    const auto bytes = bmp_of({"x..x", ".xx.", "...."});
    const auto own = screen_picture(bytes, kWhite, 1.0);
    ASSERT_TRUE(own);
    const PictureShape expected{{0, 0, 1}, {0, 3, 4}, {1, 1, 3}};
    EXPECT_EQ(own->shown, expected);
    EXPECT_EQ(own->clicked, expected);
    // Pixels repeated at a whole ratio: the same button pixels, no more.
    const auto twice = screen_picture(bytes, kWhite, 2.0);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->clicked, expected);
    EXPECT_EQ(twice->shown.front(), (ShapeRun{0, 0, 2}));
    // At 1.5 device pixels per pixel (6 x 5, pixels repeated) a painted
    // device pixel that straddles two button pixels makes both take it.
    const auto between = screen_picture(bytes, kWhite, 1.5);
    ASSERT_TRUE(between);
    EXPECT_EQ(between->image.width, 6);
    EXPECT_EQ(between->image.height, 5);
    EXPECT_EQ(between->clicked, (PictureShape{{0, 0, 2}, {0, 3, 4}, {1, 0, 4}, {2, 1, 4}}));
}

TEST(PictureAtRatio, NoPictureForBytesThatAreNoBmp) {
    const std::vector<std::uint8_t> junk{'B', 'M', 0, 1, 2};
    EXPECT_FALSE(screen_picture(junk, kWhite, 2.0));
    EXPECT_FALSE(screen_picture({}, kWhite, 1.0));
}

TEST(PictureAtRatio, TooLargeToDrawAtTheRatioItsOwnPixelsAtOne) {
    // 1024 pixels wide: 8 times that is past the largest side drawn.
    std::string row(1024, '.');
    row[0] = 'x';
    const auto bytes = bmp_of({row.c_str()});
    const auto picture = screen_picture(bytes, kWhite, 8.0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image.width, 1024);
    EXPECT_EQ(picture->ratio, 1.0);
    EXPECT_EQ(picture->clicked, (PictureShape{{0, 0, 1}}));
}

}  // namespace
}  // namespace kavelo
