/*
 * Decodes a segment's BMP bytes into an image and sorts every pixel into the coloured or the white
 * list.
 */
#include "segment_pixels.h"

namespace kavelo::storm {

SegmentPixels segment_pixels(SegmentShape shape, bool lit) {
    const auto bytes = segment_image(shape, lit);
    SegmentPixels pixels{{bytes.begin(), bytes.end()}, {}, {}, {}};
    // The image must be set before the loops, because is_coloured reads it.
    pixels.image = QImage::fromData(pixels.bytes.data(), static_cast<int>(pixels.bytes.size()))
                       .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.image.height(); ++y)
        for (int x = 0; x < pixels.image.width(); ++x)
            (pixels.is_coloured({x, y}) ? pixels.coloured : pixels.white).emplace_back(x, y);
    return pixels;
}

}  // namespace kavelo::storm
