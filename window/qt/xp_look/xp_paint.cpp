/*
 * Paints small frames, gradients, rings and marks straight onto a QPainter. The functions keep no
 * state between calls and work in QRect's inclusive edges, where right() and bottom() are the last
 * pixels inside. Those that change the pen, brush, render hints or brush origin wrap the work in
 * save and restore; the gradient fills pass their brush to fillRect and need neither. A rectangle
 * too small for a shape gets a simpler one or nothing.
 */
#include "xp_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

namespace kavelo::xp_paint {

// Below 5 px either way the corners would leave no straight side, so a square outline is drawn
// instead. For a 10 x 10 rectangle at the origin the top line covers x 2 to 7, the corner step is
// (1, 1), and (1, 0) and (0, 1) are blended.
void round_frame(QPainter& p, const QRect& r, const QColor& c) {
    if (r.width() < 5 || r.height() < 5) {
        square_frame(p, r, c);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(c);
    const int l = r.left();
    const int t = r.top();
    const int rt = r.right();
    const int b = r.bottom();
    p.drawLine(l + 2, t, rt - 2, t);
    p.drawLine(l + 2, b, rt - 2, b);
    p.drawLine(l, t + 2, l, b - 2);
    p.drawLine(rt, t + 2, rt, b - 2);
    const QPoint steps[] = {{l + 1, t + 1}, {rt - 1, t + 1}, {l + 1, b - 1}, {rt - 1, b - 1}};
    p.drawPoints(steps, 4);
    QColor soft = c;
    soft.setAlpha(110);
    p.setPen(soft);
    const QPoint blends[] = {{l + 1, t}, {l, t + 1}, {rt - 1, t}, {rt, t + 1},
                             {l + 1, b}, {l, b - 1}, {rt - 1, b}, {rt, b - 1}};
    p.drawPoints(blends, 8);
    p.restore();
}

void square_frame(QPainter& p, const QRect& r, const QColor& c) {
    if (r.isEmpty()) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(c);
    // A 1-px pen makes drawRect cover one pixel more than the rectangle's width and height, so
    // both shrink by one to keep the outline inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void vertical_gradient(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom,
                       const QColor& mid) {
    if (r.isEmpty()) {
        return;
    }
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, top);
    // The default mid is an invalid QColor, which leaves a plain two-colour gradient.
    if (mid.isValid()) {
        g.setColorAt(0.8, mid);
    }
    g.setColorAt(1.0, bottom);
    p.fillRect(r, g);
}

void ring(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom) {
    if (r.width() < 5 || r.height() < 5) {
        return;
    }
    const QRect inner = r.adjusted(1, 1, -1, -1);
    QLinearGradient g(0, inner.top(), 0, inner.bottom());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    // Top, bottom, left and right bands, each 2 px deep.
    p.fillRect(QRect(inner.left(), inner.top(), inner.width(), 2), g);
    p.fillRect(QRect(inner.left(), inner.bottom() - 1, inner.width(), 2), g);
    // The side bands leave out the two rows at each end that the top and bottom bands cover. In a
    // 10 x 10 rectangle at the origin those take rows 1-2 and 7-8, and the sides rows 3 to 6.
    p.fillRect(QRect(inner.left(), inner.top() + 2, 2, inner.height() - 4), g);
    p.fillRect(QRect(inner.right() - 1, inner.top() + 2, 2, inner.height() - 4), g);
}

void dotted_rect(QPainter& p, const QRect& r, const QColor& c) {
    if (r.isEmpty()) {
        return;
    }
    p.save();
    // Anchoring the pattern at the rectangle keeps the dots in step on all four sides.
    p.setBrushOrigin(r.topLeft());
    const QBrush dots(c, Qt::Dense4Pattern);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), dots);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dots);
    p.restore();
}

// The limits are the size of the shape: it reaches 4 px either side of the centre and from 2 above
// to 3 below, so a 9 x 5 rectangle just holds it.
void down_chevron(QPainter& p, const QRect& r, const QColor& c) {
    if (r.width() < 9 || r.height() < 5) {
        return;
    }
    const QPoint m = r.center();
    const int x = m.x();
    const int y = m.y();
    // Two 2-px strokes meeting at the bottom point.
    const QPolygon chevron({{x - 4, y - 2},
                            {x - 2, y - 2},
                            {x, y},
                            {x + 2, y - 2},
                            {x + 4, y - 2},
                            {x + 4, y - 1},
                            {x, y + 3},
                            {x - 4, y - 1}});
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(chevron);
    p.restore();
}

}  // namespace kavelo::xp_paint
