// The shape a picture button is cut to: the pixels that are not its
// transparent colour, as runs per row, at the picture's own size and on a
// screen with more device pixels than logical ones.
#include "picture_shape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "segment_images.h"

namespace kavelo {
namespace {

constexpr std::uint32_t kWhite = 0xffffff;

// One run a row: the covered columns first .. last of each row from the top.
PictureShape one_run_a_row(const std::vector<std::pair<int, int>>& rows) {
    PictureShape shape;
    for (std::size_t y = 0; y < rows.size(); ++y)
        shape.push_back({static_cast<int>(y), rows[y].first, rows[y].second + 1});
    return shape;
}

TEST(PictureShape, SegmentImagesAreCutToTheirCoveredPixels) {
    // The covered columns of the segment images, row by row.
    std::vector<std::pair<int, int>> dot = {{3, 9}, {2, 10}, {1, 11}};
    for (int y = 3; y <= 9; ++y) dot.emplace_back(0, 12);
    dot.insert(dot.end(), {{1, 11}, {2, 11}, {3, 9}});
    std::vector<std::pair<int, int>> hbar;
    for (int y = 0; y < 13; ++y) {
        const int d = std::max(0, std::abs(y - 6) - 1);
        hbar.emplace_back(d, 69 - d);
    }
    std::vector<std::pair<int, int>> vbar;
    for (int y = 0; y <= 5; ++y) vbar.emplace_back(6 - y, 10 + y);
    for (int y = 6; y <= 23; ++y) vbar.emplace_back(1, 15);
    for (int y = 24; y <= 46; ++y) vbar.emplace_back(0, 15);
    for (int y = 47; y <= 64; ++y) vbar.emplace_back(0, 14);
    vbar.insert(vbar.end(), {{0, 12}, {1, 10}, {2, 9}, {3, 9}, {4, 7}});

    const struct {
        SegmentShape shape;
        const std::vector<std::pair<int, int>>& rows;
    } cases[] = {{SegmentShape::dot, dot}, {SegmentShape::hbar, hbar}, {SegmentShape::vbar, vbar}};
    for (const auto& c : cases) {
        const auto image = decode_bmp(segment_image(c.shape, true));
        ASSERT_TRUE(image);
        EXPECT_EQ(picture_shape(*image, kWhite), one_run_a_row(c.rows))
            << static_cast<int>(c.shape);
    }
}

TEST(PictureShape, RowsWithGapsGiveSeveralRunsAndAnAllTransparentPictureNone) {
    // 5 x 2: row 0 "x.xx.", row 1 all transparent.
    BmpImage image{5, 2, {1, kWhite, 2, 3, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}};
    EXPECT_EQ(picture_shape(image, kWhite), (PictureShape{{0, 0, 1}, {0, 2, 4}}));
    // Another transparent colour: white is then part of the shape.
    EXPECT_EQ(picture_shape(image, 1), (PictureShape{{0, 1, 5}, {1, 0, 5}}));
    EXPECT_TRUE(picture_shape(BmpImage{2, 1, {kWhite, kWhite}}, kWhite).empty());
}

TEST(PictureShape, AScaledPictureCountsAUnitWhenAnyPixelItOverlapsIsCovered) {
    // A 6 x 3 drawing of a 4 x 2 picture (1.5 device pixels a unit): only
    // the device pixel (2, 1) is covered. Unit 1 of a row spans the pixels
    // 1.5 .. 3 across, and the rows 0 and 1 span 0 .. 1.5 and 1.5 .. 3 down.
    BmpImage drawn{6, 3, std::vector<std::uint32_t>(18, kWhite)};
    drawn.pixels[1 * 6 + 2] = 0xff0000;
    EXPECT_EQ(picture_shape(drawn, kWhite, 1.5, 4, 2), (PictureShape{{0, 1, 2}, {1, 1, 2}}));
    // Two device pixels a unit: the pixel (2, 1) is unit (1, 0) alone.
    EXPECT_EQ(picture_shape(drawn, kWhite, 2.0, 3, 2), (PictureShape{{0, 1, 2}}));
    // A ratio that is no ratio cuts nothing in.
    EXPECT_TRUE(picture_shape(drawn, kWhite, 0.0, 4, 2).empty());
}

}  // namespace
}  // namespace kavelo
