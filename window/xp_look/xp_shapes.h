// The pixel-exact shapes the XP look is built from, drawn on any canvas.
#pragma once

#include "xp_look/xp_canvas.h"

namespace kavelo::xp {

// A 1-px outline with 3-px rounded corners; the corner steps are half-blended
// (at the data's soft_corner_alpha, xp_look.json) into `beneath` so that they read as round, and
// the corner pixels themselves take it. Rectangles under 5 px either way get a square one.
void round_frame(Canvas& canvas, const PixelRect& r, Rgb colour, Rgb beneath);

// A 1-px square outline.
void square_frame(Canvas& canvas, const PixelRect& r, Rgb colour);

// A 2-px ring just inside r, shaded from top to bottom (hover and focus rings).
void ring(Canvas& canvas, const PixelRect& r, Rgb top, Rgb bottom);

// A dotted 1-px rectangle, every other pixel set counting from the top left
// corner (the keyboard focus mark).
void dotted_rect(Canvas& canvas, const PixelRect& r, Rgb colour);

// The thick down-pointing chevron of a drop button, centred in r.
void down_chevron(Canvas& canvas, const PixelRect& r, Rgb colour);

}  // namespace kavelo::xp
