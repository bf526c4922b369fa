/*
 * Carries out the canvas operations on a borrowed QPainter, converting between Qt's types and the
 * canvas's own. The constructor saves the painter's state and the destructor restores it, so the
 * painter must outlive the canvas, and any save made in between must be restored first.
 */
#include "painter_canvas.h"

#include <QLinearGradient>
#include <QPainter>

namespace kavelo {
namespace {

QRect q_rect(const xp::PixelRect& r) { return {r.left, r.top, r.width(), r.height()}; }

QColor q_colour(Rgb rgb) { return {rgb.r, rgb.g, rgb.b}; }

}  // namespace

// Right and bottom are exclusive here, while QRect::right() is the last column inside: QRect(2, 3,
// 10, 5) becomes {2, 3, 12, 8}.
xp::PixelRect pixel_rect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Rgb to_rgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
}

PainterCanvas::~PainterCanvas() { painter_.restore(); }

void PainterCanvas::fill(const xp::PixelRect& r, Rgb colour) {
    if (!r.empty()) painter_.fillRect(q_rect(r), q_colour(colour));
}

void PainterCanvas::blend(int x, int y, Rgb colour, int alpha) {
    QColor c = q_colour(colour);
    c.setAlpha(alpha);
    painter_.setPen(c);
    painter_.drawPoint(x, y);
}

// Only band is painted, but the colours run over span, so bands painted one by one join without a
// step.
void PainterCanvas::vertical_gradient(const xp::PixelRect& band, const xp::PixelRect& span,
                                      const xp::Gradient& gradient) {
    if (band.empty()) return;
    // From the span's first row to its last, as QRect counts its bottom.
    QLinearGradient g(0, span.top, 0, span.bottom - 1);
    g.setColorAt(0.0, q_colour(gradient.top));
    if (gradient.mid) g.setColorAt(0.8, q_colour(*gradient.mid));
    g.setColorAt(1.0, q_colour(gradient.bottom));
    painter_.fillRect(q_rect(band), g);
}

}  // namespace kavelo
