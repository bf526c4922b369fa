// The XP look's canvas on a GDI device context. Its blending and gradients
// are the core's colour maths, pixel by pixel.
#pragma once

#include <windows.h>

#include "xp_look/xp_canvas.h"

namespace kavelo {

xp::PixelRect pixel_rect(const RECT& r);

class GdiCanvas : public xp::Canvas {
  public:
    explicit GdiCanvas(HDC dc) : dc_(dc) {}

    void fill(const xp::PixelRect& r, Rgb colour) override;
    void blend(int x, int y, Rgb colour, int alpha) override;
    void vertical_gradient(const xp::PixelRect& band, const xp::PixelRect& span,
                           const xp::Gradient& gradient) override;

  private:
    HDC dc_;
};

}  // namespace kavelo
