#include "placement.h"

#include "dpi.h"

namespace kavelo {

// A place and size of the description at `dpi`: each edge scaled, so that
// controls that meet at 96 DPI still meet.
RECT place_at(const Geometry& g, UINT dpi) {
    return {scaled(g.left, dpi), scaled(g.top, dpi), scaled(g.left + g.width, dpi),
            scaled(g.top + g.height, dpi)};
}

// The record as the screen has it: place, size, open list and outline at `dpi`.
Record placed_at(Record r, const Geometry& g, UINT dpi) {
    const RECT place = place_at(g, dpi);
    if (r.open_height > 0) r.open_height = scaled(g.top + r.open_height, dpi) - place.top;
    r.left = place.left;
    r.top = place.top;
    r.width = place.right - place.left;
    r.height = place.bottom - place.top;
    r.outline_width = scaled(r.outline_width, dpi);
    return r;
}

Geometry geometry_of(const Record& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace kavelo
