// The six segment bitmaps as the buttons get them: header, covered pixels and
// colours, against the tables of the segment image description.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "segment_images.h"

namespace kavelo {
namespace {

using test::le16;
using test::le32;
using test::le32s;

// The stream operator lets a failed EXPECT_EQ print a colour as (255,6,6). The channels are int,
// so they print as numbers, not characters, and compare with plain int bounds.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
        return os << '(' << c.r << ',' << c.g << ',' << c.b << ')';
    }
};
constexpr Rgb white{255, 255, 255};

// Columns first..last covered in rows first_row..last_row.
struct RowRun {
    // Both ends are inclusive: {3, 9, 0, 12} covers seven rows of thirteen pixels.
    int first_row, last_row, first_col, last_col;
};

struct Bitmap {
    // A view that owns nothing: the image bytes must outlive the Bitmap.
    std::span<const std::uint8_t> bytes;
    int width;
    int height;

    // Bytes per stored row, rounded up to a multiple of four: 13 pixels take 39 bytes and become
    // 40, 70 take 210 and become 212, and 16 take 48 and stay 48.
    int stride() const { return (width * 3 + 3) / 4 * 4; }
    // Row 0 is the top row; the file stores the bottom row first.
    Rgb at(int col, int row) const {
        // Pixels start after 54 header bytes. In a 13 by 13 image the top left pixel is in the
        // last stored row, at 54 + 12 * 40 = 534. Neither col nor row is checked, so a column past
        // the width would read padding or the next stored row.
        const int i = 54 + (height - 1 - row) * stride() + col * 3;
        const auto at = static_cast<std::size_t>(i);
        // The file stores blue, green, red, so the three bytes are turned round here.
        return {bytes[at + 2], bytes[at + 1], bytes[at]};
    }
};

Bitmap bitmap(const std::string& name) {
    const auto bytes = segment_image_named(name);
    // Width and height are read as signed values from the header. at() counts rows from the bottom
    // and so relies on the height being positive, which the header test checks.
    return {bytes, le32s(bytes, 18), le32s(bytes, 22)};
}

// --- header ----------------------------------------------------------------

struct HeaderCase {
    std::string name;
    // data_size is stride times height plus the two trailing bytes, and file_size adds the 54
    // header bytes. For hbar: 212 * 13 + 2 = 2758, and 2758 + 54 = 2812.
    std::uint32_t width, height, file_size, data_size;
};

const HeaderCase header_cases[] = {
    {"dot_off", 13, 13, 576, 522},    {"dot_on", 13, 13, 576, 522},
    {"hbar_off", 70, 13, 2812, 2758}, {"hbar_on", 70, 13, 2812, 2758},
    {"vbar_off", 16, 70, 3416, 3362}, {"vbar_on", 16, 70, 3416, 3362},
};

TEST(SegmentBitmaps, HeadersFollowTheFixedLayout) {
    for (const HeaderCase& c : header_cases) {
        SCOPED_TRACE(c.name);
        const auto b = segment_image_named(c.name);
        // Fatal, because the reads below index fixed offsets and would run past the end of a short
        // image.
        ASSERT_EQ(b.size(), c.file_size);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(le32(b, 2), c.file_size);
        EXPECT_EQ(le16(b, 6), 0U);
        EXPECT_EQ(le16(b, 8), 0U);
        // The pixel offset is the 14-byte file header plus the 40-byte info header, whose own size
        // is the next field.
        EXPECT_EQ(le32(b, 10), 54U);
        EXPECT_EQ(le32(b, 14), 40U);
        EXPECT_EQ(le32(b, 18), c.width);
        EXPECT_EQ(le32(b, 22), c.height);  // positive: bottom row first
        // One plane, 24 bits per pixel and, at offset 30, no compression. at() depends on this
        // layout of three whole bytes per pixel.
        EXPECT_EQ(le16(b, 26), 1U);
        EXPECT_EQ(le16(b, 28), 24U);
        EXPECT_EQ(le32(b, 30), 0U);
        EXPECT_EQ(le32(b, 34), c.data_size);
        // Horizontal and vertical resolution in pixels per metre, about 72 per inch: 2834 * 0.0254
        // = 71.98.
        EXPECT_EQ(le32(b, 38), 2834U);
        EXPECT_EQ(le32(b, 42), 2834U);
        EXPECT_EQ(le32(b, 46), 0U);
        EXPECT_EQ(le32(b, 50), 0U);
    }
}

TEST(SegmentBitmaps, RowPaddingAndTheTwoTrailingBytesAreZero) {
    for (const HeaderCase& c : header_cases) {
        SCOPED_TRACE(c.name);
        const Bitmap bm = bitmap(c.name);
        const int row_bytes = bm.width * 3;
        for (int row = 0; row < bm.height; ++row) {
            // The dots have one padding byte per row and the horizontal bars two. The vertical
            // bars have none, as 16 * 3 is already a multiple of four, so the loop body does not
            // run for them.
            for (int i = row_bytes; i < bm.stride(); ++i) {
                // Rows count in file order here, so row 0 in a failure message is the bottom row
                // of the picture, unlike in Bitmap::at.
                EXPECT_EQ(bm.bytes[static_cast<std::size_t>(54 + row * bm.stride() + i)], 0)
                    << "row " << row;
            }
        }
        EXPECT_EQ(54 + bm.stride() * bm.height + 2, static_cast<int>(bm.bytes.size()));
        EXPECT_EQ(bm.bytes[bm.bytes.size() - 2], 0);
        EXPECT_EQ(bm.bytes[bm.bytes.size() - 1], 0);
    }
}

// --- covered pixels --------------------------------------------------------

const std::vector<RowRun> dot_runs = {
    {0, 0, 3, 9},    {1, 1, 2, 10},   {2, 2, 1, 11},  {3, 9, 0, 12},
    {10, 10, 1, 11}, {11, 11, 2, 11}, {12, 12, 3, 9},
};
// Symmetric both ways: first and last column add up to 69 in each row, and row r matches row 12 -
// r.
const std::vector<RowRun> hbar_runs = {
    {0, 0, 5, 64},   {1, 1, 4, 65},   {2, 2, 3, 66},   {3, 3, 2, 67}, {4, 4, 1, 68},
    {5, 5, 0, 69},   {6, 6, 0, 69},   {7, 7, 0, 69},   {8, 8, 1, 68}, {9, 9, 2, 67},
    {10, 10, 3, 66}, {11, 11, 4, 65}, {12, 12, 5, 64},
};
// Not symmetric, unlike the horizontal bar: the left edge reaches column 0 in rows 24 to 65, while
// the right edge draws back from column 15 after row 46.
const std::vector<RowRun> vbar_on_runs = {
    {0, 0, 6, 10},   {1, 1, 5, 11},  {2, 2, 4, 12},   {3, 3, 3, 13},   {4, 4, 2, 14},
    {5, 5, 1, 15},   {6, 23, 1, 15}, {24, 46, 0, 15}, {47, 64, 0, 14}, {65, 65, 0, 12},
    {66, 66, 1, 10}, {67, 67, 2, 9}, {68, 68, 3, 9},  {69, 69, 4, 7},
};
// The unlit bar loses ten faint edge pixels of the lit one.
const std::vector<RowRun> vbar_off_runs = {
    {0, 0, 6, 10},   {1, 1, 5, 11},   {2, 2, 4, 12},   {3, 3, 3, 13},   {4, 4, 2, 14},
    {5, 5, 1, 15},   {6, 26, 1, 15},  {27, 42, 0, 15}, {43, 63, 0, 14}, {64, 64, 0, 13},
    {65, 65, 0, 11}, {66, 66, 1, 10}, {67, 67, 2, 9},  {68, 68, 3, 8},  {69, 69, 4, 7},
};

using Mask = std::vector<std::vector<bool>>;

// Builds a height by width grid, false except where a run covers it. Runs may overlap, and rows
// without a run stay uncovered. Runs must fit the given size, since the indexing is unchecked.
Mask mask_of(const std::vector<RowRun>& runs, int width, int height) {
    Mask m(static_cast<std::size_t>(height), std::vector<bool>(static_cast<std::size_t>(width)));
    for (const RowRun& run : runs) {
        for (int r = run.first_row; r <= run.last_row; ++r) {
            for (int c = run.first_col; c <= run.last_col; ++c) {
                m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
            }
        }
    }
    return m;
}

struct CoverCase {
    std::string name;
    // A pointer, so that images with the same outline, such as both dots, share one table.
    const std::vector<RowRun>* runs;
};
const CoverCase cover_cases[] = {
    {"dot_off", &dot_runs},  {"dot_on", &dot_runs},        {"hbar_off", &hbar_runs},
    {"hbar_on", &hbar_runs}, {"vbar_off", &vbar_off_runs}, {"vbar_on", &vbar_on_runs},
};

// Covered means not pure white; the background is exactly white.
TEST(SegmentBitmaps, CoverExactlyTheListedPixels) {
    for (const CoverCase& c : cover_cases) {
        SCOPED_TRACE(c.name);
        const Bitmap bm = bitmap(c.name);
        const Mask expected = mask_of(*c.runs, bm.width, bm.height);
        for (int row = 0; row < bm.height; ++row) {
            // Rows are compared as text, so that a failure prints the expected and the actual
            // outline one above the other instead of a message per pixel.
            std::string want;
            std::string got;
            for (int col = 0; col < bm.width; ++col) {
                want += expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]
                            ? '#'
                            : '.';
                got += bm.at(col, row) == white ? '.' : '#';
            }
            EXPECT_EQ(got, want) << "row " << row;
        }
    }
}

// --- colours ---------------------------------------------------------------

constexpr Rgb lit_fill{255, 6, 6};
constexpr Rgb unlit_fill{255, 230, 230};

// Checks the dot from the centre (6, 6) outwards: a disc of plain fill, then the ring five pixels
// out and the edge six pixels out, both sampled at the four compass points.
TEST(SegmentBitmaps, DotHasFillRingAndFadingEdge) {
    struct Case {
        std::string name;
        Rgb fill, ring;
        int edge_min, edge_max;  // green and blue of the outermost compass pixels
    };
    const Case cases[] = {{"dot_on", lit_fill, {255, 0, 0}, 0, 40},
                          {"dot_off", unlit_fill, {255, 229, 229}, 180, 210}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap bm = bitmap(c.name);
        for (int row = 0; row < 13; ++row) {
            for (int col = 0; col < 13; ++col) {
                // The radius takes in offsets such as (3, 1), at 3.16, and leaves out (3, 2), at
                // 3.61, so the test says nothing about pixels between the fill and the ring.
                if (std::hypot(row - 6, col - 6) <= 3.2) {
                    EXPECT_EQ(bm.at(col, row), c.fill) << col << ',' << row;
                }
            }
        }
        // The first element has to name std::pair: the element type is deduced from it, and the
        // bare braces after it follow.
        for (auto [col, row] : {std::pair{6, 1}, {1, 6}, {11, 6}, {6, 11}}) {
            EXPECT_EQ(bm.at(col, row), c.ring) << col << ',' << row;
        }
        for (auto [col, row] : {std::pair{6, 0}, {0, 6}, {12, 6}, {6, 12}}) {
            const Rgb p = bm.at(col, row);
            EXPECT_EQ(p.r, 255);
            // The edge fades between red and white: red stays full while green and blue rise
            // together. A range is allowed because the four points need not share one shade.
            EXPECT_EQ(p.g, p.b);
            EXPECT_GE(p.g, c.edge_min);
            EXPECT_LE(p.g, c.edge_max);
        }
    }
}

TEST(SegmentBitmaps, HorizontalBarRowsAlongTheStraightSides) {
    struct Case {
        std::string name;
        Rgb top, row1, fill, row11, bottom;
    };
    // Top and bottom have different colours, so an image read upside down would fail here.
    const Case cases[] = {
        {"hbar_on", {234, 41, 27}, {255, 4, 6}, lit_fill, {255, 5, 6}, {248, 24, 20}},
        {"hbar_off",
         {253, 233, 232},
         {255, 229, 230},
         unlit_fill,
         {255, 229, 230},
         {254, 231, 231}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap bm = bitmap(c.name);
        // The shortest rows cover columns 5 to 64, so columns 10 to 59 keep five pixels away from
        // the slanted ends.
        for (int col = 10; col < 60; ++col) {
            EXPECT_EQ(bm.at(col, 0), c.top) << col;
            EXPECT_EQ(bm.at(col, 1), c.row1) << col;
            for (int row = 2; row <= 10; ++row)
                EXPECT_EQ(bm.at(col, row), c.fill) << col << ',' << row;
            EXPECT_EQ(bm.at(col, 11), c.row11) << col;
            EXPECT_EQ(bm.at(col, 12), c.bottom) << col;
        }
    }
}

// The lit bar's slanted sides are dark red-brown; the unlit bar has no dark
// outline at all.
TEST(SegmentBitmaps, HorizontalBarSlantedSides) {
    const Bitmap lit = bitmap("hbar_on");
    for (int row = 1; row <= 11; ++row) {
        // The first covered column of the row, as in hbar_runs: row 1 gives 5 - 1 = 4 and row 3
        // gives 2. In row 6 the difference is -1, which max lifts to 0.
        const int d = std::max(0, std::abs(row - 6) - 1);
        // The outermost pixel and its inner neighbour on the left, then the same pair on the
        // right: columns 4 and 5, then 64 and 65, in row 1.
        for (int first : {d, 69 - d - 1}) {
            const Rgb a = lit.at(first, row);
            const Rgb b = lit.at(first + 1, row);
            // Darkness is judged by green alone, and one pixel of the pair is enough, so the
            // outline may lie on either.
            const bool dark = (a.g >= 60 && a.g <= 100) || (b.g >= 60 && b.g <= 100);
            EXPECT_TRUE(dark) << "row " << row << " near column " << first << ": " << a << ' ' << b;
        }
    }
    const Bitmap unlit = bitmap("hbar_off");
    for (int row = 0; row < 13; ++row) {
        for (int col = 0; col < 70; ++col) {
            const Rgb p = unlit.at(col, row);
            EXPECT_GE(std::min({p.r, p.g, p.b}), 225) << col << ',' << row << ' ' << p;
        }
    }
}

// Inside the outline (three pixels or more from the background) the vertical
// bars show their fill; the unlit one may use (255, 229, 230) near its edge.
TEST(SegmentBitmaps, VerticalBarFill) {
    struct Case {
        std::string name;
        const std::vector<RowRun>* runs;
        // A second colour accepted inside the bar. The lit case repeats its fill here and so
        // allows no other.
        Rgb fill, also_allowed;
    };
    const Case cases[] = {{"vbar_on", &vbar_on_runs, lit_fill, lit_fill},
                          {"vbar_off", &vbar_off_runs, unlit_fill, {255, 229, 230}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap bm = bitmap(c.name);
        const Mask m = mask_of(*c.runs, 16, 70);
        auto covered = [&](int col, int row) {
            // Positions outside the image count as background. This also guards the indexing, as
            // the caller looks up to two pixels past the border.
            return col >= 0 && row >= 0 && col < 16 && row < 70 &&
                   m[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        };
        int inner = 0;
        for (int row = 0; row < 70; ++row) {
            for (int col = 0; col < 16; ++col) {
                bool deep = true;
                for (int dr = -2; dr <= 2; ++dr) {
                    // A pixel is deep when the whole 5 by 5 block around it is covered. Where the
                    // lit bar spans columns 0 to 15, that leaves columns 2 to 13.
                    for (int dc = -2; dc <= 2; ++dc) deep = deep && covered(col + dc, row + dr);
                }
                if (!deep) continue;
                ++inner;
                const Rgb p = bm.at(col, row);
                EXPECT_TRUE(p == c.fill || p == c.also_allowed) << col << ',' << row << ' ' << p;
            }
        }
        // Keeps the test from passing because hardly any pixel counted as deep.
        EXPECT_GT(inner, 500);
    }
}

TEST(SegmentBitmaps, UnlitVerticalBarHasOnlyAPaleEdge) {
    const Bitmap bm = bitmap("vbar_off");
    for (int row = 0; row < 70; ++row) {
        for (int col = 0; col < 16; ++col) {
            const Rgb p = bm.at(col, row);
            // White background passes these bounds as well, so the whole image can be checked
            // without a mask.
            EXPECT_EQ(p.r >= 245 && std::min(p.g, p.b) >= 200, true)
                << col << ',' << row << ' ' << p;
        }
    }
}

}  // namespace
}  // namespace kavelo
