#include "picture_button.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <span>

#include "screen_picture.h"

namespace kavelo {
namespace {

constexpr std::int64_t kMaxSide = 4096;  // larger pictures are not ours

std::uint32_t u32(const Picture& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t u16(const Picture& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

ShapedImage shaped_image(const Picture& bmp, Rgb transparent) {
    constexpr std::size_t kHeaders = 14 + 40;
    if (bmp.size() < kHeaders || bmp[0] != 'B' || bmp[1] != 'M') return {};
    const std::uint32_t pixel_offset = u32(bmp, 10);
    const std::uint32_t info_size = u32(bmp, 14);
    const auto width = static_cast<std::int64_t>(static_cast<std::int32_t>(u32(bmp, 18)));
    const auto signed_height = static_cast<std::int64_t>(static_cast<std::int32_t>(u32(bmp, 22)));
    const std::uint16_t bits = u16(bmp, 28);
    const std::uint32_t compression = u32(bmp, 30);
    const std::int64_t height = std::llabs(signed_height);
    if (info_size < 40 || u16(bmp, 26) != 1 || (bits != 24 && bits != 32) || compression != 0 ||
        width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return {};
    const std::int64_t bytes_per_pixel = bits / 8;
    const std::int64_t stride = (width * bytes_per_pixel + 3) / 4 * 4;
    if (static_cast<std::int64_t>(pixel_offset) + stride * height >
        static_cast<std::int64_t>(bmp.size()))
        return {};

    ShapedImage image{static_cast<int>(width), static_cast<int>(height), {}};
    image.rgba.resize(static_cast<std::size_t>(width * height * 4));
    for (std::int64_t y = 0; y < height; ++y) {
        // Rows are stored bottom row first unless the height is negative.
        const std::int64_t stored = signed_height > 0 ? height - 1 - y : y;
        const auto row = static_cast<std::size_t>(pixel_offset + stored * stride);
        for (std::int64_t x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x * bytes_per_pixel);
            const Rgb c{bmp[at + 2], bmp[at + 1], bmp[at]};
            const auto out = static_cast<std::size_t>((y * width + x) * 4);
            image.rgba[out] = c.r;
            image.rgba[out + 1] = c.g;
            image.rgba[out + 2] = c.b;
            image.rgba[out + 3] = c == transparent ? 0 : 255;
        }
    }
    return image;
}

DrawnPicture drawn_picture(const Picture& bmp, Rgb transparent, double ratio) {
    DrawnPicture out{shaped_image(bmp, transparent), {}};
    out.shape = out.image;
    const ShapedImage& own = out.shape;
    if (own.width == 0 || !std::isfinite(ratio) || ratio <= 0) return out;
    const auto width = static_cast<int>(std::lround(own.width * std::min(ratio, 8.0)));
    const auto height = static_cast<int>(std::lround(own.height * std::min(ratio, 8.0)));
    if (width == own.width && height == own.height) return out;
    const auto drawn = picture_at_size(std::span(bmp.data(), bmp.size()), width, height);
    // Unreadable at that size: the page repeats the picture's own pixels.
    if (!drawn || drawn->width != width || drawn->height != height) return out;

    ShapedImage image{width, height, {}};
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = drawn->at(x, y);
            const Rgb c{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                        static_cast<std::uint8_t>(p)};
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
            image.rgba[at] = c.r;
            image.rgba[at + 1] = c.g;
            image.rgba[at + 2] = c.b;
            image.rgba[at + 3] = c == transparent ? 0 : 255;
        }
    }
    // A button pixel takes the mouse when any device pixel over it is painted,
    // as the Qt back end decides it.
    const double rx = static_cast<double>(width) / own.width;
    const double ry = static_cast<double>(height) / own.height;
    for (int y = 0; y < own.height; ++y) {
        const int top = static_cast<int>(std::floor(y * ry));
        const int bottom = std::min(height, static_cast<int>(std::ceil((y + 1) * ry)));
        for (int x = 0; x < own.width; ++x) {
            const int left = static_cast<int>(std::floor(x * rx));
            const int right = std::min(width, static_cast<int>(std::ceil((x + 1) * rx)));
            bool painted = false;
            for (int dy = top; dy < bottom && !painted; ++dy)
                for (int dx = left; dx < right && !painted; ++dx)
                    painted = image.rgba[(static_cast<std::size_t>(dy) * width + dx) * 4 + 3] != 0;
            out.shape.rgba[(static_cast<std::size_t>(y) * own.width + x) * 4 + 3] =
                painted ? 255 : 0;
        }
    }
    out.image = std::move(image);
    return out;
}

}  // namespace kavelo
