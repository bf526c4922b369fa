// The shape of a picture button: the pixels of its picture whose colour
// differs from the button's transparent colour. Only they are drawn, and only
// they take the mouse; every back end cuts its button to these runs.
#pragma once

#include <cstdint>
#include <vector>

#include "bmp_image.h"

namespace kavelo {

// The pixels left .. right - 1 of row `row` (rows from the top).
struct ShapeRun {
    int row = 0;
    int left = 0;
    int right = 0;
    friend bool operator==(const ShapeRun&, const ShapeRun&) = default;
};

// Row by row from the top, each row's runs from the left.
using PictureShape = std::vector<ShapeRun>;

// The pixels of `image` that differ from `transparent` (0x00RRGGBB).
PictureShape picture_shape(const BmpImage& image, std::uint32_t transparent);

// The same for a picture drawn with `ratio` of its pixels to one unit (a
// screen's device pixels to its logical ones), in a grid of `width` x
// `height` units: a unit belongs to the shape when any pixel it overlaps does.
PictureShape picture_shape(const BmpImage& image, std::uint32_t transparent, double ratio,
                           int width, int height);

}  // namespace kavelo
