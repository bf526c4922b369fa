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

// The core's picture as Qt paints it: the transparent colour made clear, so
// that only the shape is painted, at the ratio it was drawn for.
QImage image_of(const ScreenPicture& picture, QRgb transparent) {
    QImage image(picture.image.width, picture.image.height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.image.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.image.width; ++x) {
            const QRgb rgb = 0xff000000U | picture.image.at(x, y);
            row[x] = rgb == transparent ? kClear : rgb;
        }
    }
    image.setDevicePixelRatio(picture.ratio);
    return image;
}

// The shape as a region of the widget.
QRegion region_of(const PictureShape& shape) {
    QRegion region;
    for (const ShapeRun& run : shape) region += QRect(run.left, run.row, run.right - run.left, 1);
    return region;
}

// A Qt image's pixels as the core's shape rules read them: its clear
// pixels as the transparent colour.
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
    if (const auto picture = screen_picture(bytes_, transparent, ratio_)) {
        drawn_ = image_of(*picture, transparent_.rgb());
        shape_ = region_of(picture->clicked);
    } else if (!image_.isNull()) {
        // A picture that only Qt reads: its own pixels, which the painter
        // repeats on the screen.
        drawn_ = image_.convertToFormat(QImage::Format_RGB32);
        shape_ = region_of(picture_shape(pixels_of(drawn_, transparent), transparent));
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
    if (drawn_.isNull() || shape_.isEmpty()) return;
    QPainter painter(this);
    painter.setClipRegion(shape_);
    // One picture pixel on each device pixel up to the core's cap: nothing
    // is stretched below it.
    painter.drawImage(QPointF(0, 0), drawn_);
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
