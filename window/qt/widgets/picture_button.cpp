#include "picture_button.h"

#include <QPainter>
#include <limits>

namespace kavelo {
namespace {

// The pixels whose colour differs from `transparent`, as runs per row. Both
// sides are opaque RGB32 values.
QRegion opaque_region(const QImage& image, QRgb transparent) {
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (row[x] == transparent) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && row[x] != transparent) ++x;
            region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

}  // namespace

PictureButton::PictureButton(QColor transparent, QWidget* parent)
    : QAbstractButton(parent), transparent_(transparent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);  // no picture, no shape
}

void PictureButton::set_picture(const Picture& bytes) {
    bytes_ = bytes;
    // Qt takes the length as an int; anything longer is no picture of ours.
    image_ = bytes_.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max())
                 ? QImage::fromData(bytes_.data(), static_cast<int>(bytes_.size()))
                 : QImage();
    shape_ = QRegion();
    if (!image_.isNull()) {
        image_ = image_.convertToFormat(QImage::Format_RGB32);
        shape_ = opaque_region(image_, transparent_.rgb());
    }
    // An empty mask would mean "no mask" to Qt and make the whole rectangle
    // clickable; a button without shape lets the mouse through instead.
    setAttribute(Qt::WA_TransparentForMouseEvents, shape_.isEmpty());
    if (shape_.isEmpty()) {
        clearMask();
    } else {
        setMask(shape_);
    }
    repaint();
}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    if (image_.isNull() || shape_.isEmpty()) return;
    QPainter painter(this);
    painter.setClipRegion(shape_);
    painter.drawImage(0, 0, image_);
}

bool PictureButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace kavelo
