// The six segment pictures drawn at any size from the shapes' outlines, for
// screens of more than 96 DPI: the edges are anti-aliased at the size drawn,
// so nothing is stretched. (At 96 DPI the windows show the committed BMPs,
// which segment_art.cpp draws pixel by pixel.)
#pragma once

#include "raster.h"
#include "segment_art.h"

namespace kavelo::tools {

// The lit or unlit picture of `shape` drawn `width` x `height` pixels (the
// shape's own size times the screen's scale): white background, a fill, an
// outline about one scaled pixel wide and an anti-aliased rim. Sizes below
// one pixel give an empty picture.
RgbImage draw_segment_image_sized(Shape shape, bool lit, int width, int height);

}  // namespace kavelo::tools
