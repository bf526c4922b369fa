/*
 * Decodes a BMP and returns its pixels at the size asked for. Bytes already at that size go
 * straight back. Otherwise they are compared with the embedded segment files: a match selects a
 * shape to draw anew, and the rest are resampled from the decoded pixels.
 */
#include "screen_picture.h"

#include <algorithm>
#include <array>

#include "segment_drawing.h"
#include "segment_images.h"

namespace kavelo {
namespace {

struct Known {
    SegmentShape shape;
    tools::Shape drawn;
};
constexpr std::array<Known, 3> kShapes{{{SegmentShape::dot, tools::Shape::dot},
                                        {SegmentShape::hbar, tools::Shape::hbar},
                                        {SegmentShape::vbar, tools::Shape::vbar}}};

BmpImage to_bmp_image(const tools::RgbImage& drawn) {
    BmpImage image;
    image.width = drawn.width;
    image.height = drawn.height;
    image.pixels.reserve(drawn.pixels.size());
    // Packs each pixel as 0x00RRGGBB: r=1, g=2, b=3 gives 0x010203.
    for (const tools::Rgb& p : drawn.pixels)
        image.pixels.push_back(static_cast<std::uint32_t>(p.r) << 16U |
                               static_cast<std::uint32_t>(p.g) << 8U | p.b);
    return image;
}

BmpImage nearest_neighbour(const BmpImage& from, int width, int height) {
    BmpImage image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Integer division rounds down, so 2 rows stretched to 5 read source rows 0, 0, 0, 1, 1.
        const int source_y = std::min(from.height - 1, y * from.height / height);
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(
                from.at(std::min(from.width - 1, x * from.width / width), source_y));
    }
    return image;
}

}  // namespace

std::optional<BmpImage> picture_at_size(std::span<const std::uint8_t> bytes, int width,
                                        int height) {
    auto image = decode_bmp(bytes);
    if (!image || (image->width == width && image->height == height)) return image;
    // A size out of range gives an empty image, since nullopt is kept for unreadable bytes.
    if (width < 1 || height < 1 || width > kMaxBmpSide || height > kMaxBmpSide) return BmpImage{};
    for (const Known& k : kShapes) {
        for (const bool lit : {true, false}) {
            const auto known = segment_image(k.shape, lit);
            // The four-iterator form also compares lengths, so a file that merely begins like a
            // segment image does not match.
            if (std::equal(bytes.begin(), bytes.end(), known.begin(), known.end()))
                return to_bmp_image(tools::draw_segment_image_sized(k.drawn, lit, width, height));
        }
    }
    return nearest_neighbour(*image, width, height);
}

}  // namespace kavelo
