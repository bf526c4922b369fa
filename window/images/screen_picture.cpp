/*
 * Turns a button's BMP bytes into the pixels and mouse shape for one screen ratio. screen_picture
 * settles the ratio and target size, then asks picture_at_size for the pixels; that either redraws
 * a known segment image or repeats the pixels of another BMP. If the answer lacks the requested
 * size, the BMP's own pixels serve at ratio 1.
 */
#include "screen_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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

// Packs each pixel as 0x00RRGGBB, the layout of `transparent`: r 255, g 128, b 0 gives 0xFF8000.
BmpImage to_bmp_image(const tools::RgbImage& drawn) {
    BmpImage image;
    image.width = drawn.width;
    image.height = drawn.height;
    image.pixels.reserve(drawn.pixels.size());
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
        // Integer division rounds down, so 3 rows drawn as 5 take source rows 0, 0, 1, 1, 2.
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
    // An empty image, since nullopt is kept for unreadable bytes; for a side past kMaxBmpSide,
    // screen_picture sees the wrong size and falls back.
    if (width < 1 || height < 1 || width > kMaxBmpSide || height > kMaxBmpSide) return BmpImage{};
    for (const Known& k : kShapes) {
        for (const bool lit : {true, false}) {
            // The whole file must match: one differing byte sends the picture to nearest_neighbour
            // instead.
            const auto known = segment_image(k.shape, lit);
            // std::equal: the ranges form is missing from Emscripten's library.
            if (std::equal(bytes.begin(), bytes.end(), known.begin(), known.end()))
                return to_bmp_image(tools::draw_segment_image_sized(k.drawn, lit, width, height));
        }
    }
    return nearest_neighbour(*image, width, height);
}

std::optional<ScreenPicture> screen_picture(std::span<const std::uint8_t> bytes,
                                            std::uint32_t transparent, double ratio) {
    auto own = decode_bmp(bytes);
    if (!own) return std::nullopt;
    // A ratio of 12 becomes 8, but infinity counts as 1, not as the cap.
    const double capped =
        std::isfinite(ratio) && ratio > 0 ? std::min(ratio, kMaxPictureRatio) : 1.0;
    const auto width = static_cast<int>(std::lround(own->width * capped));
    const auto height = static_cast<int>(std::lround(own->height * capped));
    // Compares rounded sizes, not ratios: a 10 x 10 picture at 1.04 stays 10 x 10 and keeps ratio
    // 1.
    if (own->width > 0 && (width != own->width || height != own->height)) {
        auto drawn = picture_at_size(bytes, width, height);
        if (drawn && drawn->width == width && drawn->height == height) {
            ScreenPicture out{std::move(*drawn), capped, {}, {}};
            out.shown = picture_shape(out.image, transparent);
            // Painted from the button's corner at `capped` device pixels per
            // pixel, device pixel for device pixel.
            out.clicked = picture_shape(out.image, transparent, capped, own->width, own->height);
            return out;
        }
    }
    // At ratio 1 image and button pixels coincide, so one shape serves for both painting and
    // clicking.
    ScreenPicture out{std::move(*own), 1.0, {}, {}};
    out.shown = picture_shape(out.image, transparent);
    out.clicked = out.shown;
    return out;
}

}  // namespace kavelo
