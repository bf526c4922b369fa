// The six segment images as the storm aims at them: which pixels of each are
// coloured (the shape, clickable) and which are white (seen through).
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

#include "segment_images.h"

namespace kavelo::storm {

struct SegmentPixels {
    std::vector<std::uint8_t> bytes;  // the BMP file a button shows
    QImage image;
    std::vector<QPoint> coloured;
    std::vector<QPoint> white;

    [[nodiscard]] bool is_coloured(QPoint at) const {
        return image.rect().contains(at) && image.pixel(at) != qRgb(255, 255, 255);
    }
};

SegmentPixels segment_pixels(SegmentShape shape, bool lit);

}  // namespace kavelo::storm
