// The program icon: a dark red disc with a bright red seven-segment "8." on
// it, every segment and the decimal point lit.
#pragma once

#include "raster.h"

namespace kavelo::tools {

// Straight (not premultiplied) alpha; transparent outside the disc.
RgbaImage draw_icon(int size);

// The same art for a mask of any shape (a web app's "maskable" icon): opaque
// to the square's edges, the digit within the middle 80 %.
RgbaImage draw_maskable_icon(int size);

}  // namespace kavelo::tools
