#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Pixel-exact painting pieces the XP look is built from. Each leaves the painter's state as
// it found it.
namespace kavelo::xp_paint {

// A 1-px outline with 3-px rounded corners; the corner steps are half-blended into what lies
// beneath so that they read as round.
void round_frame(QPainter& p, const QRect& r, const QColor& c);

// A 1-px square outline.
void square_frame(QPainter& p, const QRect& r, const QColor& c);

// Fills r with a top-to-bottom gradient; mid sits at 80 % of the height when valid.
void vertical_gradient(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom,
                       const QColor& mid = QColor());

// A 2-px ring just inside r, shaded from top to bottom (hover and focus rings).
void ring(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom);

// A dotted 1-px rectangle, every other pixel set (the keyboard focus mark).
void dotted_rect(QPainter& p, const QRect& r, const QColor& c);

// The thick down-pointing chevron of a drop button, centred in r.
void down_chevron(QPainter& p, const QRect& r, const QColor& c);

}  // namespace kavelo::xp_paint
