// The program icon files, kavelo's and kavelo-display's: twelve BMP-in-ICO
// images each, each with its AND mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "file_bytes.h"

namespace kavelo {
namespace {

using test::le16;
using test::le32;

// One 16-byte directory entry, decoded. `offset` counts from the start of the file, and `length`
// covers header, palette, colour bitmap and mask together.
struct Entry {
    int size;
    int bits;
    std::uint32_t length;
    std::uint32_t offset;
    int colour_count;
};

// Reads the icon named by the test parameter and decodes its directory before each test body.
// GoogleTest builds a new fixture per test, so entries_ starts empty every time, and a failed
// ASSERT in SetUp keeps the body from running.
class IconFile : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        bytes_ = test::read_file(std::string(KAVELO_RESOURCES_DIR) + "/" + GetParam());
        ASSERT_GE(bytes_.size(), 6U);
        ASSERT_EQ(le16(bytes_, 0), 0U);
        ASSERT_EQ(le16(bytes_, 2), 1U);  // icon
        const std::uint32_t count = le16(bytes_, 4);
        // The directory follows the 6-byte header at 16 bytes an entry, so twelve images need at
        // least 198 bytes. Checking this first keeps the reads in the loop inside the file.
        ASSERT_GE(bytes_.size(), 6 + 16 * count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = 6 + 16 * i;
            EXPECT_EQ(bytes_[at], bytes_[at + 1]) << "square";
            EXPECT_EQ(bytes_[at + 3], 0);
            EXPECT_EQ(le16(bytes_, at + 4), 1U) << "planes";
            // A byte cannot hold 256, so the format writes that size as 0.
            entries_.push_back({bytes_[at] == 0 ? 256 : bytes_[at],
                                static_cast<int>(le16(bytes_, at + 6)), le32(bytes_, at + 8),
                                le32(bytes_, at + 12), bytes_[at + 2]});
        }
    }

    // A view into bytes_, not a copy. subspan does not check its range, so the entry's offset and
    // length must lie inside the file.
    std::span<const std::uint8_t> image(const Entry& e) const {
        return std::span(bytes_).subspan(e.offset, e.length);
    }

    std::vector<std::uint8_t> bytes_;
    std::vector<Entry> entries_;
};

TEST_P(IconFile, HoldsFourSizesInThreeDepths) {
    std::set<std::pair<int, int>> got;
    for (const Entry& e : entries_) got.insert({e.size, e.bits});
    const std::set<std::pair<int, int>> want = {
        {16, 4}, {16, 8}, {16, 32}, {24, 4}, {24, 8}, {24, 32},
        {32, 4}, {32, 8}, {32, 32}, {48, 4}, {48, 8}, {48, 32},
    };
    // The set merges duplicates, so the count is checked as well: twelve entries and twelve
    // distinct pairs mean each pair occurs once.
    EXPECT_EQ(entries_.size(), 12U);
    EXPECT_EQ(got, want);
    // The directory's colour count is a single byte: 16 for 4 bits, and 0 for 8 bits, whose 256
    // colours do not fit, and for 32 bits, which has no palette.
    for (const Entry& e : entries_) EXPECT_EQ(e.colour_count, e.bits == 4 ? 16 : 0) << e.size;
}

// Each image: a header of twice the height, a full colour table for the
// palette depths, the colour bitmap and the mask, all inside the file and
// without overlap.
TEST_P(IconFile, ImagesAreCompleteBitmapsWithMasks) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    for (const Entry& e : entries_) {
        SCOPED_TRACE(std::to_string(e.size) + "x" + std::to_string(e.bits));
        // Has to come before image(). The sum is made in std::size_t so that, where that is 64
        // bits wide, two large 32-bit values cannot wrap round and pass.
        ASSERT_LE(std::size_t{e.offset} + e.length, bytes_.size());
        const auto im = image(e);
        ASSERT_GE(im.size(), 40U);
        const auto n = static_cast<std::uint32_t>(e.size);
        const auto bits = static_cast<std::uint32_t>(e.bits);
        EXPECT_EQ(le32(im, 0), 40U);
        EXPECT_EQ(le32(im, 4), n);
        EXPECT_EQ(le32(im, 8), 2 * n);
        EXPECT_EQ(le16(im, 12), 1U);
        EXPECT_EQ(le16(im, 14), bits);
        EXPECT_EQ(le32(im, 16), 0U);
        // Four bytes for each of the 2^bits colours: 64 bytes at 4 bits, 1024 at 8.
        const std::uint32_t palette = bits == 32 ? 0 : 4U << bits;
        // Rows are padded to whole 32-bit words: 24 pixels at 4 bits are 96 bits, so 12 bytes,
        // while a mask row of 24 bits takes 4.
        const std::uint32_t colour_stride = (n * bits + 31) / 32 * 4;
        const std::uint32_t mask_stride = (n + 31) / 32 * 4;
        // For 16 pixels at 4 bits: 40 + 64 + (8 + 4) * 16 = 296 bytes.
        EXPECT_EQ(e.length, 40 + palette + (colour_stride + mask_stride) * n);
        ranges.emplace_back(e.offset, e.offset + e.length);
    }
    // Once sorted by offset, comparing neighbours is enough to find an overlap; images may touch.
    std::sort(ranges.begin(), ranges.end());
    for (std::size_t i = 1; i < ranges.size(); ++i)
        EXPECT_LE(ranges[i - 1].second, ranges[i].first);
    ASSERT_FALSE(ranges.empty());
    EXPECT_GE(ranges.front().first, 6 + 16 * entries_.size());
}

// A disc: the corners are masked out (and black, so the screen shows through
// unchanged), the centre is opaque and red.
TEST_P(IconFile, MasksCutTheCornersOfTheDisc) {
    for (const Entry& e : entries_) {
        SCOPED_TRACE(std::to_string(e.size) + "x" + std::to_string(e.bits));
        const auto im = image(e);
        const auto n = static_cast<std::size_t>(e.size);
        const auto bits = static_cast<std::size_t>(e.bits);
        const std::size_t palette = bits == 32 ? 0 : 4U << bits;
        const std::size_t colour_stride = (n * bits + 31) / 32 * 4;
        const std::size_t mask_stride = (n + 31) / 32 * 4;
        const std::size_t mask_at = 40 + palette + colour_stride * n;
        // Covers the furthest byte the two lambdas below can index for a column and row under n.
        ASSERT_GE(im.size(), mask_at + mask_stride * n);
        // Rows are stored bottom-up; row 0 here is the top row.
        auto masked = [&](std::size_t col, std::size_t row) {
            // The leftmost pixel is the highest bit of its byte: column 10 is bit 0x20 of the
            // row's second byte. A set bit means masked out.
            const std::uint8_t byte = im[mask_at + (n - 1 - row) * mask_stride + col / 8];
            return (byte & (0x80U >> (col % 8U))) != 0;
        };
        auto colour = [&](std::size_t col, std::size_t row) {
            const std::size_t line = 40 + palette + (n - 1 - row) * colour_stride;
            std::size_t blue = 0;
            std::size_t green = 0;
            std::size_t red = 0;
            if (bits == 32) {
                blue = im[line + 4 * col];
                green = im[line + 4 * col + 1];
                red = im[line + 4 * col + 2];
            } else {
                // At 4 bits two pixels share a byte, the left one in the high half: column 5 is
                // the low half of byte 2.
                const std::size_t byte = im[line + col * bits / 8];
                const std::size_t index =
                    bits == 8 ? byte : (col % 2 == 0 ? byte >> 4U : byte & 0x0FU);
                // Palette entries start right after the 40-byte header and hold blue, green, red
                // and a fourth byte, in that order.
                blue = im[40 + 4 * index];
                green = im[40 + 4 * index + 1];
                red = im[40 + 4 * index + 2];
            }
            return std::tuple{red, green, blue};
        };
        const std::tuple<std::size_t, std::size_t, std::size_t> black{0, 0, 0};
        for (auto [col, row] :
             {std::pair<std::size_t, std::size_t>{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
            EXPECT_TRUE(masked(col, row)) << col << ',' << row;
            EXPECT_EQ(colour(col, row), black) << col << ',' << row;
            if (bits == 32) {
                // The fourth byte of a 32-bit pixel is its alpha. No palette is added to the
                // position, since this depth has none.
                EXPECT_EQ(im[40 + (n - 1 - row) * colour_stride + 4 * col + 3], 0);
            }
        }
        // Sizes are even, so this is the pixel just right of and below the exact centre: 8 for 16.
        const std::size_t mid = n / 2;
        EXPECT_FALSE(masked(mid, mid));
        const auto [red, green, blue] = colour(mid, mid);
        // Red is tested by proportion, as shades may differ between depths: with red at 100, green
        // and blue may reach 49.
        EXPECT_GE(red, std::size_t{100});
        EXPECT_LT(green, red / 2);
        EXPECT_LT(blue, red / 2);
        if (bits == 32) {
            EXPECT_EQ(im[40 + (n - 1 - mid) * colour_stride + 4 * mid + 3], 255);
        }
    }
}

// GoogleTest allows only letters, digits and underscores in a test name, so the file names, with
// their dot and hyphen, are replaced.
INSTANTIATE_TEST_SUITE_P(Programs, IconFile, testing::Values("kavelo.ico", "kavelo-display.ico"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "kavelo.ico" ? "kavelo"
                                                                            : "kavelo_display";
                         });

}  // namespace
}  // namespace kavelo
