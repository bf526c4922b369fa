// The lit test and the lookup of the built-in images.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "segment_images.h"

namespace kavelo {
namespace {

constexpr SegmentShape shapes[] = {SegmentShape::dot, SegmentShape::hbar, SegmentShape::vbar};

// Gives an owned copy that tests can alter. As it lies at another address than the built-in image,
// a lit result for it must come from the bytes and not from the pointer.
std::vector<std::uint8_t> copy(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// Of the nine pairings only the three with equal shapes may pass.
TEST(LitTest, EachLitImagePassesForItsOwnShapeOnly) {
    for (SegmentShape own : shapes) {
        const auto lit = copy(segment_image(own, true));
        for (SegmentShape other : shapes) {
            EXPECT_EQ(is_lit_image(lit, other), own == other)
                << static_cast<int>(own) << " tested as " << static_cast<int>(other);
        }
    }
}

TEST(LitTest, UnlitAndEmptyPicturesAreNotLit) {
    for (SegmentShape shape : shapes) {
        SCOPED_TRACE(static_cast<int>(shape));
        EXPECT_FALSE(is_lit_image(segment_image(shape, false), shape));
        EXPECT_FALSE(is_lit_image({}, shape));
    }
}

TEST(LitTest, OneChangedByteAnywhereMakesAPictureUnlit) {
    for (SegmentShape shape : shapes) {
        const auto lit = copy(segment_image(shape, true));
        // The places are the first byte, the first one after a 14-byte file header and a 40-byte
        // info header, the middle and the last.
        for (std::size_t at : {std::size_t{0}, std::size_t{54}, lit.size() / 2, lit.size() - 1}) {
            // Starts from a fresh copy each round, so that exactly one byte differs from the lit
            // image.
            auto changed = lit;
            changed[at] ^= 0x01U;
            EXPECT_FALSE(is_lit_image(changed, shape)) << static_cast<int>(shape) << " byte " << at;
        }
    }
}

TEST(LitTest, LengthDecidesBeforeTheBytes) {
    // A lit image with one extra byte, or one byte short, is not lit.
    const auto lit = copy(segment_image(SegmentShape::hbar, true));
    auto longer = lit;
    // The lit bytes are all still there in front, so comparing only that many would wrongly accept
    // the longer picture.
    longer.push_back(0);
    EXPECT_FALSE(is_lit_image(longer, SegmentShape::hbar));
    EXPECT_FALSE(is_lit_image(std::span(lit).first(lit.size() - 1), SegmentShape::hbar));
}

TEST(LitTest, ShapeOutsideTheEnumerationNamesNoImage) {
    const auto bogus = static_cast<SegmentShape>(7);
    EXPECT_TRUE(segment_image(bogus, true).empty());
    // The lookup for this shape is empty too, so a plain comparison would find two equal pictures.
    // An empty image must not count as lit.
    EXPECT_FALSE(is_lit_image({}, bogus));
    EXPECT_FALSE(is_lit_image(segment_image(SegmentShape::dot, true), bogus));
}

TEST(SegmentImages, NamesReachTheSameBytesAsShapes) {
    struct Case {
        const char* name;
        SegmentShape shape;
        bool lit;
    };
    const Case cases[] = {
        {"dot_off", SegmentShape::dot, false},   {"dot_on", SegmentShape::dot, true},
        {"hbar_off", SegmentShape::hbar, false}, {"hbar_on", SegmentShape::hbar, true},
        {"vbar_off", SegmentShape::vbar, false}, {"vbar_on", SegmentShape::vbar, true}};
    for (const Case& c : cases) {
        const auto by_name = segment_image_named(c.name);
        const auto by_shape = segment_image(c.shape, c.lit);
        EXPECT_FALSE(by_name.empty()) << c.name;
        // Compares addresses, so both lookups must lead to the same stored bytes and not to equal
        // copies.
        EXPECT_EQ(by_name.data(), by_shape.data()) << c.name;
        EXPECT_EQ(by_name.size(), by_shape.size()) << c.name;
    }
    // A name must match as a whole and in case: a missing state, an extension, capitals or a
    // trailing space find nothing.
    for (const char* unknown : {"", "dot", "dot_on.bmp", "DOT_ON", "vbar_on "}) {
        EXPECT_TRUE(segment_image_named(unknown).empty()) << '"' << unknown << '"';
    }
}

// The program carries the committed files byte for byte.
TEST(SegmentImages, BuiltInBytesEqualTheCommittedFiles) {
    for (const char* name : {"dot_off", "dot_on", "hbar_off", "hbar_on", "vbar_off", "vbar_on"}) {
        const auto file = test::read_file(std::string(KAVELO_RESOURCES_DIR) + "/" + name + ".bmp");
        // A file that cannot be read comes back empty and fails here, since the built-in images
        // are not empty.
        EXPECT_EQ(copy(segment_image_named(name)), file) << name;
    }
}

}  // namespace
}  // namespace kavelo
