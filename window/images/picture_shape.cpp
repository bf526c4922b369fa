/*
 * Scans a grid row by row and gathers the units that pass a test into horizontal runs. Both
 * picture_shape overloads share that scan and differ in the test: one compares a single pixel, the
 * other searches the block of pixels a scaled unit covers. The scan order alone gives the runs
 * their order, so no sorting follows.
 */
#include "picture_shape.h"

#include <algorithm>
#include <cmath>

namespace kavelo {
namespace {

// Runs of the units 0 .. width - 1 of each row 0 .. height - 1 for which
// `inside(x, y)` holds.
template <typename Inside>
PictureShape runs(int width, int height, Inside inside) {
    PictureShape shape;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            if (!inside(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && inside(x, y)) ++x;
            // x now stands one past the run, making `right` exclusive: units 2 to 4 give {y, 2,
            // 5}.
            shape.push_back({y, start, x});
        }
    }
    return shape;
}

}  // namespace

PictureShape picture_shape(const BmpImage& image, std::uint32_t transparent) {
    return runs(image.width, image.height,
                [&](int x, int y) { return image.at(x, y) != transparent; });
}

PictureShape picture_shape(const BmpImage& image, std::uint32_t transparent, double ratio,
                           int width, int height) {
    // A zero, negative, infinite or NaN ratio yields an empty shape before it can reach the
    // conversions to int.
    if (!(ratio > 0) || !std::isfinite(ratio)) return {};
    // The pixels a unit overlaps, clipped to the image.
    const auto first = [&](int unit) { return static_cast<int>(std::floor(unit * ratio)); };
    // The end is exclusive: at ratio 1.5, unit 1 spans 1.5 to 3 and so covers pixels 1 and 2.
    const auto end = [&](int unit, int size) {
        return std::min(size, static_cast<int>(std::ceil((unit + 1) * ratio)));
    };
    return runs(width, height, [&](int x, int y) {
        for (int py = first(y); py < end(y, image.height); ++py)
            for (int px = first(x); px < end(x, image.width); ++px)
                if (image.at(px, py) != transparent) return true;
        return false;
    });
}

}  // namespace kavelo
