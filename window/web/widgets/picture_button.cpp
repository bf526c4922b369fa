#include "picture_button.h"

#include "bmp_image.h"
#include "picture_shape.h"

namespace kavelo {

ShapedImage shaped_image(const Picture& bmp, Rgb transparent) {
    const auto decoded = decode_bmp(bmp);
    if (!decoded) return {};
    ShapedImage image{decoded->width, decoded->height, {}};
    image.rgba.reserve(decoded->pixels.size() * 4);
    for (const std::uint32_t pixel : decoded->pixels) {
        image.rgba.push_back(static_cast<std::uint8_t>(pixel >> 16U));
        image.rgba.push_back(static_cast<std::uint8_t>(pixel >> 8U));
        image.rgba.push_back(static_cast<std::uint8_t>(pixel));
        image.rgba.push_back(0);
    }
    const std::uint32_t key = static_cast<std::uint32_t>(transparent.r) << 16U |
                              static_cast<std::uint32_t>(transparent.g) << 8U | transparent.b;
    const auto width = static_cast<std::size_t>(image.width);
    for (const ShapeRun& run : picture_shape(*decoded, key)) {
        const std::size_t row = static_cast<std::size_t>(run.row) * width;
        for (auto x = static_cast<std::size_t>(run.left); x < static_cast<std::size_t>(run.right);
             ++x)
            image.rgba[(row + x) * 4 + 3] = 255;
    }
    return image;
}

}  // namespace kavelo
