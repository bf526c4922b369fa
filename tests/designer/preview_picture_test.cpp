#include "preview_picture.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "glyph_codes.h"

namespace kavelo::designer::preview {
namespace {

// Reads the picture back as a BMP reader would: the header's fields, and the
// pixels of the bottom-up rows.
class Bmp {
  public:
    explicit Bmp(std::string bytes) : bytes_(std::move(bytes)) {}

    std::uint32_t field(std::size_t at, std::size_t size) const {
        std::uint32_t value = 0;
        for (std::size_t i = size; i-- > 0;) value = value << 8 | byte(at + i);
        return value;
    }
    int width() const { return static_cast<int>(field(18, 4)); }
    int height() const { return static_cast<int>(field(22, 4)); }
    Colour at(int x, int y) const {
        const std::size_t row = (static_cast<std::size_t>(width()) * 3 + 3) / 4 * 4;
        const std::size_t pixel = field(10, 4) + static_cast<std::size_t>(height() - 1 - y) * row +
                                  static_cast<std::size_t>(x) * 3;
        return {byte(pixel + 2), byte(pixel + 1), byte(pixel)};
    }
    std::size_t size() const { return bytes_.size(); }

  private:
    unsigned char byte(std::size_t at) const { return static_cast<unsigned char>(bytes_.at(at)); }
    std::string bytes_;
};

unsigned glyph(std::string_view character) {
    for (const test::GlyphCode& g : test::kGlyphCodes) {
        if (g.character == character) return g.code;
    }
    ADD_FAILURE() << "no reference glyph " << character;
    return 0;
}

constexpr unsigned kDp = 0x80;

// The colour of segment `segment` of digit `digit` in the picture.
Colour colour_at(const Bmp& bmp, const DesignerOptions& options, unsigned digit, unsigned segment) {
    const PixelPoint centre = segment == 7 ? point_centre(options) : segment_centre(segment);
    return bmp.at(static_cast<int>(digit) * kCellWidth + centre.x, centre.y);
}

// Every segment of every digit lit exactly where `codes` say.
void expect_lit(const DesignerOptions& options, const std::vector<unsigned>& codes) {
    EXPECT_EQ(seen_codes(options), codes);
    const Bmp bmp(preview_picture(options));
    ASSERT_EQ(bmp.width(), static_cast<int>(codes.size()) * kCellWidth);
    ASSERT_EQ(bmp.height(), kCellHeight);
    for (unsigned digit = 0; digit < codes.size(); ++digit) {
        for (unsigned segment = 0; segment < 8; ++segment) {
            const bool lit = ((codes[digit] >> segment) & 1U) != 0;
            EXPECT_EQ(colour_at(bmp, options, digit, segment), lit ? kLit : kUnlit)
                << "digit " << digit + 1 << " segment " << segment;
        }
    }
}

DesignerOptions showing(std::string_view text) {
    DesignerOptions options;
    options.shown = text;
    return options;
}

TEST(PreviewPicture, ANumberAsDisplayNumberShowsIt) {
    expect_lit(showing("12.34"), {glyph("1"), glyph("2") | kDp, glyph("3"), glyph("4")});
    expect_lit(showing("-5"), {0, 0, glyph("-"), glyph("5")});
    expect_lit(showing("0.05"), {0, glyph("0") | kDp, glyph("0"), glyph("5")});
    expect_lit(showing("0"), {0, 0, 0, glyph("0")});
    // Too wide, or no room for the decimals beside the sign: a minus on every digit.
    expect_lit(showing("12345"), std::vector<unsigned>(4, glyph("-")));
    expect_lit(showing("-1.234"), std::vector<unsigned>(4, glyph("-")));
}

// The docs' table for text: H 76, E 79, L 38, O 3F, P 73.
TEST(PreviewPicture, ATextAsDisplayTextShowsIt) {
    expect_lit(showing("HELLO"), {0x76, 0x79, 0x38, 0x38});
    expect_lit(showing("HELP"), {0x76, 0x79, 0x38, 0x73});
    expect_lit(showing("8.8.8.8."), std::vector<unsigned>(4, 0xFF));
    expect_lit(showing(".A"), {kDp, 0x77, 0, 0});
    expect_lit(showing("A..B"), {0x77 | kDp, kDp, 0x7C, 0});
    DesignerOptions own = showing("ArA");
    own.glyphs = {{"r", "ab"}};
    expect_lit(own, {0x77, 0x03, 0x77, 0});
}

// However the segments are wired, the board shows the same text.
TEST(PreviewPicture, TheWiringDoesNotChangeWhatIsSeen) {
    DesignerOptions options = showing("12.34");
    apply_preset(options, "direct");
    options.pins = "75310642";
    options.digit_order = "3210";
    expect_lit(options, {glyph("1"), glyph("2") | kDp, glyph("3"), glyph("4")});
    apply_preset(options, "shift595");
    expect_lit(options, {0, 0, 0, 0, glyph("1"), glyph("2") | kDp, glyph("3"), glyph("4")});
}

// A turned or mirrored digit's point stands before it: the point after digit
// 2 is digit 3's, drawn at its top left (turned) or bottom left (mirrored),
// and none follows the last digit.
TEST(PreviewPicture, TurnedAndMirroredPoints) {
    DesignerOptions options = showing("12.34");
    options.flip = true;
    expect_lit(options, {glyph("1"), glyph("2"), glyph("3") | kDp, glyph("4")});
    EXPECT_LT(point_centre(options).x, kLeft);
    EXPECT_LT(point_centre(options).y, kMiddle);
    options.flip = false;
    options.mirror = true;
    expect_lit(options, {glyph("1"), glyph("2"), glyph("3") | kDp, glyph("4")});
    EXPECT_LT(point_centre(options).x, kLeft);
    EXPECT_GT(point_centre(options).y, kMiddle);
    options.shown = "8.8.8.8.";
    expect_lit(options, {glyph("8"), 0xFF, 0xFF, 0xFF});
    options.flip = true;  // both: upside down, the digits in their order
    options.shown = "12.34";
    expect_lit(options, {glyph("1"), glyph("2") | kDp, glyph("3"), glyph("4")});
    EXPECT_GT(point_centre(options).x, kRight);
    EXPECT_LT(point_centre(options).y, kMiddle);
}

TEST(PreviewPicture, AWholeOpaquePictureOnTheFace) {
    DesignerOptions options = showing("8.8.8.8.");
    set_digits(options, 8);
    const Bmp bmp(preview_picture(options));
    ASSERT_EQ(bmp.size(), 54U + 320U * 3U * 70U);
    EXPECT_EQ(bmp.field(0, 2), 0x4D42U);  // "BM"
    EXPECT_EQ(bmp.field(28, 2), 24U);
    EXPECT_EQ(bmp.at(0, 0), kFace);
    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) ASSERT_NE(bmp.at(x, y), kTransparent);
    }
}

// Frame k lights digit k alone; without the blank, digit k also glows with
// the segments of the digit before it that it does not light itself.
TEST(PreviewPicture, ScanFramesAndTheGhost) {
    DesignerOptions options = showing("1234");
    const Bmp frame(scan_frame(options, 1));
    for (unsigned segment = 0; segment < 8; ++segment) {
        const bool lit = ((glyph("2") >> segment) & 1U) != 0;
        EXPECT_EQ(colour_at(frame, options, 1, segment), lit ? kLit : kUnlit);
        EXPECT_EQ(colour_at(frame, options, 0, segment), kUnlit);
        EXPECT_EQ(colour_at(frame, options, 2, segment), kUnlit);
    }
    options.blank = false;
    const Bmp ghost(scan_frame(options, 1));
    EXPECT_EQ(colour_at(ghost, options, 1, 2), kGhost);  // c of "1", not of "2"
    EXPECT_EQ(colour_at(ghost, options, 1, 1), kLit);    // b of both
    EXPECT_EQ(colour_at(ghost, options, 1, 5), kUnlit);  // f of neither
    const Bmp first(scan_frame(options, 0));             // after the last digit
    EXPECT_EQ(colour_at(first, options, 0, 5), kGhost);  // f of "4"
}

TEST(PreviewPicture, SegmentsUnderAClick) {
    for (unsigned segment = 0; segment < 8; ++segment) {
        const PixelPoint centre = segment_centre(segment);
        EXPECT_EQ(segment_at(centre.x, centre.y), segment);
    }
    EXPECT_EQ(segment_at(0, 0), std::nullopt);
    EXPECT_EQ(segment_at(kCellWidth / 2, (kTop + kMiddle) / 2), std::nullopt);
}

TEST(PreviewPicture, BadOptionsStillGiveAPicture) {
    DesignerOptions options;
    options.crystal = "abc";
    options.digits = 9;
    const Bmp bmp(preview_picture(options));
    EXPECT_EQ(bmp.width(), 8 * kCellWidth);
    EXPECT_EQ(bmp.height(), kCellHeight);
    EXPECT_EQ(Bmp(scan_frame(options, 99)).width(), 8 * kCellWidth);
}

}  // namespace
}  // namespace kavelo::designer::preview
