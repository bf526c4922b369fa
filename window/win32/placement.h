// A description's places and sizes as the screen has them at a DPI.
#pragma once

#include <windows.h>

#include "description.h"
#include "native_window.h"

namespace kavelo {

// A place and size of the description at `dpi`: each edge scaled, so that
// controls that meet at 96 DPI still meet.
RECT place_at(const Geometry& g, UINT dpi);

// The record as the screen has it: place, size, open list and outline at `dpi`.
Record placed_at(Record r, const Geometry& g, UINT dpi);

Geometry geometry_of(const Record& r);

}  // namespace kavelo
