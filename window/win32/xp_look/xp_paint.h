// Pixel-exact GDI painting pieces the XP look is built from, the same shapes
// the Qt build paints. Rectangles are GDI ones: right and bottom exclusive.
#pragma once

#include <windows.h>

#include <optional>

#include "description.h"

namespace kavelo::xp_paint {

COLORREF colour(Rgb rgb);

// `over` laid on `beneath` with an opacity of alpha / 255.
COLORREF blend(COLORREF over, COLORREF beneath, int alpha);

void fill(HDC dc, const RECT& r, COLORREF c);

// A 1-px outline with 3-px rounded corners; the corner steps are half-blended
// into `beneath` so that they read as round.
void round_frame(HDC dc, const RECT& r, COLORREF c, COLORREF beneath);

// A 1-px square outline.
void square_frame(HDC dc, const RECT& r, COLORREF c);

// Fills r with a top-to-bottom gradient; `mid` sits at 80 % of the height.
void vertical_gradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom,
                       std::optional<COLORREF> mid = std::nullopt);

// A 2-px ring just inside r, shaded from top to bottom (hover and focus rings).
void ring(HDC dc, const RECT& r, COLORREF top, COLORREF bottom);

// A dotted 1-px rectangle, every other pixel set (the keyboard focus mark).
void dotted_rect(HDC dc, const RECT& r, COLORREF c);

// The thick down-pointing chevron of a drop button, centred in r.
void down_chevron(HDC dc, const RECT& r, COLORREF c);

}  // namespace kavelo::xp_paint
