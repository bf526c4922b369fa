/*
 * Turns BMP bytes into RGBA buffers whose alpha marks the shape, once at the button's own size
 * and, where the screen ratio calls for it, once at device size. Both start as the same image, and
 * each early return leaves that pair in place. The device-size drawing then supplies the painted
 * image and also decides which of the button's own pixels take the mouse.
 */
#include "picture_button.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "bmp_image.h"
#include "picture_shape.h"
#include "screen_picture.h"

namespace kavelo {
namespace {

std::uint32_t rgb_key(Rgb c) {
    return static_cast<std::uint32_t>(c.r) << 16U | static_cast<std::uint32_t>(c.g) << 8U | c.b;
}

// The image's pixels as RGBA, alpha 255 on `shape` and 0 elsewhere.
ShapedImage rgba_of(const BmpImage& image, const PictureShape& shape) {
    ShapedImage out{image.width, image.height, {}};
    out.rgba.reserve(image.pixels.size() * 4);
    for (const std::uint32_t pixel : image.pixels) {
        out.rgba.push_back(static_cast<std::uint8_t>(pixel >> 16U));
        out.rgba.push_back(static_cast<std::uint8_t>(pixel >> 8U));
        out.rgba.push_back(static_cast<std::uint8_t>(pixel));
        out.rgba.push_back(0);
    }
    const auto width = static_cast<std::size_t>(out.width);
    // Runs are half-open: left 2 and right 5 set columns 2, 3 and 4.
    for (const ShapeRun& run : shape) {
        const std::size_t row = static_cast<std::size_t>(run.row) * width;
        for (auto x = static_cast<std::size_t>(run.left); x < static_cast<std::size_t>(run.right);
             ++x)
            out.rgba[(row + x) * 4 + 3] = 255;
    }
    return out;
}

}  // namespace

ShapedImage shaped_image(const Picture& bmp, Rgb transparent) {
    const auto decoded = decode_bmp(bmp);
    if (!decoded) return {};
    return rgba_of(*decoded, picture_shape(*decoded, rgb_key(transparent)));
}

DrawnPicture drawn_picture(const Picture& bmp, Rgb transparent, double ratio) {
    DrawnPicture out{shaped_image(bmp, transparent), {}};
    out.shape = out.image;
    const ShapedImage& own = out.shape;
    // Undecodable bytes give width 0 and leave here, which also keeps the division by own.width
    // below from dividing by zero.
    if (own.width == 0 || !std::isfinite(ratio) || ratio <= 0) return out;
    // The cap of 8 bounds the size of the buffers. A width of 23 at ratio 1.5 gives 34.5, which
    // lround takes to 35.
    const auto width = static_cast<int>(std::lround(own.width * std::min(ratio, 8.0)));
    const auto height = static_cast<int>(std::lround(own.height * std::min(ratio, 8.0)));
    if (width == own.width && height == own.height) return out;
    const auto drawn = picture_at_size(std::span(bmp.data(), bmp.size()), width, height);
    // Unreadable at that size: the page repeats the picture's own pixels.
    if (!drawn || drawn->width != width || drawn->height != height) return out;

    const std::uint32_t key = rgb_key(transparent);
    // The scale passed for the mouse area below is width / own.width and not ratio, since rounding
    // and the cap can make them differ: 35 / 23 is about 1.522.
    out.image = rgba_of(*drawn, picture_shape(*drawn, key));
    // A button pixel takes the mouse when any device pixel over it is painted.
    const PictureShape clicked =
        picture_shape(*drawn, key, static_cast<double>(width) / own.width, own.width, own.height);
    // Only alpha is rewritten, so the shape keeps its own colours and size.
    for (std::size_t i = 3; i < out.shape.rgba.size(); i += 4) out.shape.rgba[i] = 0;
    for (const ShapeRun& run : clicked) {
        for (int x = run.left; x < run.right; ++x)
            out.shape.rgba[(static_cast<std::size_t>(run.row) * own.width + x) * 4 + 3] = 255;
    }
    return out;
}

}  // namespace kavelo
