/*
 * Turns a button's BMP bytes into RGBA pixels whose alpha channel carries the shape. Both entry
 * points decode the BMP and hand its pixels and shape to one helper; drawn_picture does so twice,
 * for the screen image and for the mouse area.
 */
#include "picture_button.h"

#include <cstddef>
#include <span>

#include "bmp_image.h"
#include "picture_shape.h"
#include "screen_picture.h"

namespace kavelo {
namespace {

std::uint32_t rgb_key(Rgb c) {
    // The same layout as a decoded pixel: red 255, green 128, blue 0 gives 0xFF8000.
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
        // Pixels start cut away; only the runs below make them opaque.
        out.rgba.push_back(0);
    }
    const auto width = static_cast<std::size_t>(out.width);
    for (const ShapeRun& run : shape) {
        const std::size_t row = static_cast<std::size_t>(run.row) * width;
        // `right` is exclusive: in a picture 10 wide, row 1 with run 2 to 5 sets the alpha of
        // pixels 12, 13 and 14.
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
    const auto own = decode_bmp(bmp);
    const auto drawn =
        screen_picture(std::span(bmp.data(), bmp.size()), rgb_key(transparent), ratio);
    if (!own || !drawn) return {};
    // The button's own pixels, alpha 255 where they take the mouse.
    return {rgba_of(drawn->image, drawn->shown), rgba_of(*own, drawn->clicked)};
}

}  // namespace kavelo
