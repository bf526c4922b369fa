// What the XP look paints on: a small canvas each back end implements with its
// own toolkit (QPainter, GDI), so that the shapes are drawn once, here.
#pragma once

#include <optional>

#include "description.h"

namespace kavelo::xp {

// A rectangle of pixels; right and bottom are exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const noexcept { return right - left; }
    int height() const noexcept { return bottom - top; }
    bool empty() const noexcept { return right <= left || bottom <= top; }
    // Shrunk by `by` pixels on every side.
    PixelRect inset(int by) const noexcept {
        return {left + by, top + by, right - by, bottom - by};
    }
    bool contains(int x, int y) const noexcept {
        return x >= left && x < right && y >= top && y < bottom;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A top-to-bottom gradient; `mid`, when given, sits at 80 % of the height.
struct Gradient {
    Rgb top;
    Rgb bottom;
    std::optional<Rgb> mid;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void fill(const PixelRect& r, Rgb colour) = 0;

    // Lays `colour` over the pixel at (x, y) with an opacity of alpha / 255.
    virtual void blend(int x, int y, Rgb colour, int alpha) = 0;

    // Fills `band` with the rows of `gradient` as they fall when it runs over the
    // rows of `span` (a band may be a part of the span).
    virtual void vertical_gradient(const PixelRect& band, const PixelRect& span,
                                   const Gradient& gradient) = 0;
};

// The colour maths for a canvas that has none of its own: `over` laid on `beneath`
// at alpha / 255, each channel rounded to the nearest.
Rgb blend_colour(Rgb over, Rgb beneath, int alpha) noexcept;

// The colour of row y of `gradient` running over the rows [top, bottom), taken at the
// row's middle as a smooth gradient would be.
Rgb gradient_colour(const Gradient& gradient, int y, int top, int bottom) noexcept;

}  // namespace kavelo::xp
