// The program icon: a dark red disc with a bright red seven-segment "8." on
// it, every segment and the decimal point lit.
#pragma once

#include "raster.h"

namespace kavelo::tools {

// Straight (not premultiplied) alpha; transparent outside the disc.
RgbaImage draw_icon(int size);

}  // namespace kavelo::tools
