#include "xp_look/gdi_canvas.h"

#include "look.h"

namespace kavelo {

xp::PixelRect pixel_rect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

void GdiCanvas::fill(const xp::PixelRect& r, Rgb colour) {
    // Empty pieces come (around a caption's opening): nothing to fill.
    if (r.empty()) return;
    fill_rect(dc_, {r.left, r.top, r.right, r.bottom}, to_colorref(colour));
}

void GdiCanvas::blend(int x, int y, Rgb colour, int alpha) {
    const COLORREF beneath = GetPixel(dc_, x, y);
    // Outside the clip region: nothing to read, and nothing would be drawn.
    if (beneath == CLR_INVALID) return;
    const Rgb mixed = xp::blend_colour(
        colour, {GetRValue(beneath), GetGValue(beneath), GetBValue(beneath)}, alpha);
    SetPixelV(dc_, x, y, to_colorref(mixed));
}

void GdiCanvas::vertical_gradient(const xp::PixelRect& band, const xp::PixelRect& span,
                                  const xp::Gradient& gradient) {
    for (int y = band.top; y < band.bottom; ++y)
        fill_rect(dc_, {band.left, y, band.right, y + 1},
                  to_colorref(xp::gradient_colour(gradient, y, span.top, span.bottom)));
}

}  // namespace kavelo
