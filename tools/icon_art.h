// The program icons: a dark red disc with bright red seven-segment digits on
// it, every segment and decimal point lit: "8." for kavelo, "8.8." for the
// display designer kavelo-display.
#pragma once

#include "raster.h"

namespace kavelo::tools {

// Straight (not premultiplied) alpha; transparent outside the disc.
RgbaImage draw_icon(int size);

// The same art for a mask of any shape (a web app's "maskable" icon): opaque
// to the square's edges, the digit within the middle 80 %.
RgbaImage draw_maskable_icon(int size);

// The display designer's icon, as draw_icon with two digits.
RgbaImage draw_display_icon(int size);

}  // namespace kavelo::tools
