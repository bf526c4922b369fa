#include "picture_button.h"

#include <QAccessible>
#include <QPainter>
#include <cmath>
#include <limits>
#include <span>

#include "picture_shape.h"
#include "screen_picture.h"

namespace kavelo {
namespace {

constexpr QRgb kClear = 0;

// The picture drawn for a screen of `ratio` device pixels per pixel: the
// transparent colour made clear, so that only the shape is painted.
QImage drawn_for(const Picture& bytes, const QImage& own, qreal ratio, QRgb transparent) {
    const int width = static_cast<int>(std::lround(own.width() * ratio));
    const int height = static_cast<int>(std::lround(own.height() * ratio));
    if (width < 1 || height < 1) return {};
    const auto drawn = picture_at_size(std::span(bytes.data(), bytes.size()), width, height);
    if (drawn && (drawn->width != width || drawn->height != height)) return {};
    // A picture that only Qt reads: each pixel repeated, never blended.
    const QImage repeated =
        drawn ? QImage() : own.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb rgb = drawn ? 0xff000000U | drawn->at(x, y) : repeated.pixel(x, y);
            row[x] = rgb == transparent ? kClear : rgb;
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// The shape as a region of the widget.
QRegion region_of(const PictureShape& shape) {
    QRegion region;
    for (const ShapeRun& run : shape) region += QRect(run.left, run.row, run.right - run.left, 1);
    return region;
}

// A Qt image's pixels as the core's shape rules read them: its clear
// pixels, the ones drawn_for() cut away, as the transparent colour.
BmpImage pixels_of(const QImage& image, std::uint32_t transparent) {
    BmpImage pixels{image.width(), image.height(), {}};
    pixels.pixels.reserve(static_cast<std::size_t>(image.width()) *
                          static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels.pixels.push_back(qAlpha(row[x]) == 0 ? transparent : row[x] & 0xffffffU);
    }
    return pixels;
}

}  // namespace

PictureButton::PictureButton(QColor transparent, QWidget* parent)
    : QAbstractButton(parent), transparent_(transparent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);  // no picture, no shape
}

void PictureButton::set_pressed_state(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureButton::set_picture(const Picture& bytes) {
    bytes_ = bytes;
    // Qt takes the length as an int; anything longer is no picture of ours.
    image_ = bytes_.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max())
                 ? QImage::fromData(bytes_.data(), static_cast<int>(bytes_.size()))
                 : QImage();
    redraw_for_screen();
}

void PictureButton::redraw_for_screen() {
    shape_ = QRegion();
    drawn_ = QImage();
    ratio_ = devicePixelRatioF();
    const std::uint32_t transparent = transparent_.rgb() & 0xffffffU;
    if (!image_.isNull()) {
        image_ = image_.convertToFormat(QImage::Format_RGB32);
        // At one device pixel per pixel the picture's own pixels, as they are.
        if (ratio_ == 1.0) {
            shape_ = region_of(picture_shape(pixels_of(image_, transparent), transparent));
        } else {
            drawn_ = drawn_for(bytes_, image_, ratio_, transparent_.rgb());
            if (!drawn_.isNull())
                shape_ = region_of(picture_shape(pixels_of(drawn_, transparent), transparent,
                                                 ratio_, image_.width(), image_.height()));
        }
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
    if (ratio_ == 1.0) {
        painter.drawImage(0, 0, image_);
    } else {
        // One picture pixel on each device pixel: nothing is stretched.
        painter.drawImage(QPointF(0, 0), drawn_);
    }
}

void PictureButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // Moved to a screen of another scale: drawn anew for it.
    if (devicePixelRatioF() != ratio_ && !bytes_.empty()) {
        redraw_for_screen();
    }
}

bool PictureButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace kavelo
