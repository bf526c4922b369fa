/*
 * Paints a box in three layers, the fill, the outline and an optional dotted focus mark, so that
 * child controls lie on top of all of them.
 */
#include "shape_box.h"

#include <QPainter>
#include <algorithm>

#include "segment_box.h"
#include "xp_look/painter_canvas.h"
#include "xp_look/xp_shapes.h"

namespace kavelo {

ShapeBox::ShapeBox(QColor outline, int outline_width, QColor fill, QWidget* parent)
    : QWidget(parent), outline_(outline), outline_width_(outline_width), fill_(fill) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    // The outline stays inside the bounds: each ring of pen pixels is drawn
    // one pixel further in.
    const int rings = std::min({outline_width_, (width() + 1) / 2, (height() + 1) / 2});
    for (int i = 0; i < rings; ++i) {
        painter.setPen(QPen(outline_, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // extra -1: a 10 by 6 box gets its first ring at 9 by 5.
        painter.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
    }
    if (focus_mark_) {
        PainterCanvas canvas(painter);
        xp::dotted_rect(canvas, *focus_mark_, kSegmentFocusColour);
    }
}

void ShapeBox::set_focus_mark(std::optional<xp::PixelRect> mark) {
    if (mark == focus_mark_) return;
    focus_mark_ = mark;
    update();
}

}  // namespace kavelo
