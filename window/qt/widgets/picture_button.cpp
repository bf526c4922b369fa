#include "picture_button.h"

#include <QAccessible>
#include <QPainter>
#include <cmath>
#include <limits>
#include <span>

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

// The pixels (of the widget) over which any device pixel of `drawn` is
// painted: the shape that takes the mouse.
QRegion painted_region(const QImage& drawn, QSize size) {
    const qreal ratio = drawn.devicePixelRatio();
    QRegion region;
    for (int y = 0; y < size.height(); ++y) {
        const int top = static_cast<int>(std::floor(y * ratio));
        const int bottom = std::min(drawn.height(), static_cast<int>(std::ceil((y + 1) * ratio)));
        for (int x = 0; x < size.width();) {
            const auto painted = [&](int column) {
                const int left = static_cast<int>(std::floor(column * ratio));
                const int right =
                    std::min(drawn.width(), static_cast<int>(std::ceil((column + 1) * ratio)));
                for (int dy = top; dy < bottom; ++dy)
                    for (int dx = left; dx < right; ++dx)
                        if (drawn.pixel(dx, dy) != kClear) return true;
                return false;
            };
            if (!painted(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < size.width() && painted(x)) ++x;
            region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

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
    if (!image_.isNull()) {
        image_ = image_.convertToFormat(QImage::Format_RGB32);
        // At one device pixel per pixel the picture's own pixels, as they are.
        if (ratio_ == 1.0) {
            shape_ = opaque_region(image_, transparent_.rgb());
        } else {
            drawn_ = drawn_for(bytes_, image_, ratio_, transparent_.rgb());
            if (!drawn_.isNull()) shape_ = painted_region(drawn_, image_.size());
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
