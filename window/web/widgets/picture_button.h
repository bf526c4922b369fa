// A picture button's picture as the page draws it: the BMP's pixels with the
// transparent colour cut away, at the screen's resolution. The cut pixels are
// neither drawn nor clicked.
#pragma once

#include <cstdint>
#include <vector>

#include "description.h"
#include "native_window.h"

namespace kavelo {

struct ShapedImage {
    int width = 0;
    int height = 0;
    // Top row first, RGBA; alpha 0 where the picture shows the transparent
    // colour, 255 on the shape.
    std::vector<std::uint8_t> rgba;
};

// The shaped picture of BMP bytes; empty (0 x 0) for bytes that are no
// readable BMP file (see bmp_image.h).
ShapedImage shaped_image(const Picture& bmp, Rgb transparent);

// What the page shows for `bmp` on a screen of `ratio` device pixels per
// pixel: the picture drawn at that resolution as the desktop back ends draw
// it (segment pictures from their outlines), and the button's pixels that
// take the mouse: those over which any device pixel of the shape is painted.
struct DrawnPicture {
    ShapedImage image;  // device pixels
    ShapedImage shape;  // the button's own pixels; alpha 255 where it is clicked
};
DrawnPicture drawn_picture(const Picture& bmp, Rgb transparent, double ratio);

}  // namespace kavelo
