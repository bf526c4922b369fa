// The XP look's canvas on a QPainter: Qt's own fills, blending and gradients.
#pragma once

#include <QColor>
#include <QRect>

#include "xp_look/xp_canvas.h"

class QPainter;

namespace kavelo {

xp::PixelRect pixel_rect(const QRect& r);

Rgb to_rgb(const QColor& c);

class PainterCanvas : public xp::Canvas {
  public:
    // Leaves the painter's state as it found it once the canvas is gone.
    explicit PainterCanvas(QPainter& painter);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void fill(const xp::PixelRect& r, Rgb colour) override;
    void blend(int x, int y, Rgb colour, int alpha) override;
    void vertical_gradient(const xp::PixelRect& band, const xp::PixelRect& span,
                           const xp::Gradient& gradient) override;

  private:
    QPainter& painter_;
};

}  // namespace kavelo
