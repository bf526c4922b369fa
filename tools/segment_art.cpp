/*
 * Draws a segment button image in its lit or unlit colours. Lists of pixel runs fix which pixels
 * belong to a shape, and sampling the shape's geometry tells how strongly each of them is covered;
 * the rest stays white. The dot and the vertical bar then sort their pixels into zones by that
 * coverage, while the horizontal bar picks colours from coverage and row directly. The order is
 * mask, coverage, zones: each step reads the one before, so a change to the mask has to come
 * first.
 */
#include "segment_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "segment_geometry.h"

namespace kavelo::tools {

namespace {

// Edge pixels that the artwork covers but the outline polygon barely touches
// still need a visible tint, or they would read as background.
constexpr double min_coverage = 0.06;

using Mask = Picture<std::uint8_t>;

// Both ends of a run are included, in rows and in columns. Runs may overlap, as they just set 1,
// but must stay inside the picture because at() checks no bounds.
Mask covered_mask(int width, int height, std::span<const RowRun> runs) {
    Mask mask(width, height, 0);
    for (const RowRun& run : runs) {
        for (int row = run.first_row; row <= run.last_row; ++row) {
            for (int col = run.first_col; col <= run.last_col; ++col) mask.at(col, row) = 1;
        }
    }
    return mask;
}

// Accepts coordinates outside the picture and calls them uncovered. The neighbour tests rely on
// this at the border.
bool covered(const Mask& mask, int col, int row) {
    return col >= 0 && row >= 0 && col < mask.width && row < mask.height && mask.at(col, row) != 0;
}

// Looks at the eight surrounding pixels and stops at the first that passes. It does not check the
// border, so `test` has to cope with a column or row of -1 or one past the end.
template <class Test>
bool any_neighbour(int col, int row, Test test) {
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if ((dr != 0 || dc != 0) && test(col + dc, row + dr)) return true;
        }
    }
    return false;
}

// The mask has the last word: a pixel outside it stays 0 even if the geometry reaches it, and one
// inside it gets at least min_coverage. With the default 16 x 16 samples, coverage moves in steps
// of 1/256.
template <class Inside>
Picture<double> coverage_map(const Mask& mask, Inside inside) {
    Picture<double> map(mask.width, mask.height, 0.0);
    for (int row = 0; row < mask.height; ++row) {
        for (int col = 0; col < mask.width; ++col) {
            if (mask.at(col, row) != 0) {
                map.at(col, row) = std::max(min_coverage, coverage(col, row, inside));
            }
        }
    }
    return map;
}

// Covered pixels split into the outermost ones (next to the background, the
// picture's border or a faint pixel that the outline barely touches), the
// ring just inside them, and the fill.
enum class Zone : std::uint8_t { none, outer, ring, fill };

// Below this the outline polygon barely touches a pixel: the outline proper
// runs through its inner neighbours.
constexpr double faint_coverage = 0.2;

Picture<Zone> zones(const Mask& mask, const Picture<double>& cover) {
    // covered() comes first because it rejects coordinates outside the picture, which cover.at()
    // must not be given.
    auto solid = [&](int c, int r) {
        return covered(mask, c, r) && cover.at(c, r) >= faint_coverage;
    };
    Picture<Zone> zone(mask.width, mask.height, Zone::none);
    for (int row = 0; row < mask.height; ++row) {
        for (int col = 0; col < mask.width; ++col) {
            if (!covered(mask, col, row)) continue;
            const bool edge = !solid(col, row) ||
                              any_neighbour(col, row, [&](int c, int r) { return !solid(c, r); });
            zone.at(col, row) = edge ? Zone::outer : Zone::fill;
        }
    }
    // A second pass, since a pixel's neighbours must all be sorted into outer or fill first.
    // Changing the zones in place does no harm: the pass turns fill into ring and looks for outer,
    // which it never alters.
    for (int row = 0; row < mask.height; ++row) {
        for (int col = 0; col < mask.width; ++col) {
            if (zone.at(col, row) == Zone::fill && any_neighbour(col, row, [&](int c, int r) {
                    return covered(mask, c, r) && zone.at(c, r) == Zone::outer;
                })) {
                zone.at(col, row) = Zone::ring;
            }
        }
    }
    return zone;
}

// --- dot -------------------------------------------------------------------

struct DotColours {
    Rgb fill;
    Rgb ring;
    Rgb edge;  // outermost pixels fade from this to white
};
constexpr DotColours dot_lit{{255, 6, 6}, {255, 0, 0}, {255, 0, 0}};
constexpr DotColours dot_unlit{{255, 230, 230}, {255, 229, 229}, {255, 192, 192}};

RgbImage draw_dot(bool lit) {
    const DotColours& c = lit ? dot_lit : dot_unlit;
    const Mask mask = covered_mask(dot_width, dot_height, dot_runs);
    const auto cover = coverage_map(mask, [](Point p) {
        return std::hypot(p.x - dot_centre.x, p.y - dot_centre.y) <= dot_radius;
    });
    const auto zone = zones(mask, cover);
    RgbImage image(dot_width, dot_height, white);
    for (int row = 0; row < dot_height; ++row) {
        for (int col = 0; col < dot_width; ++col) {
            switch (zone.at(col, row)) {
                // A coverage of 0.25 gives 0.5, halfway from white to the edge colour.
                case Zone::outer:
                    // Square root: a round edge reads thinner than its coverage.
                    image.at(col, row) = mix(white, c.edge, std::sqrt(cover.at(col, row)));
                    break;
                case Zone::ring:
                    image.at(col, row) = c.ring;
                    break;
                case Zone::fill:
                    image.at(col, row) = c.fill;
                    break;
                case Zone::none:
                    break;
            }
        }
    }
    return image;
}

// --- horizontal bar --------------------------------------------------------

struct HbarColours {
    Rgb fill;
    // The rows next to the top and bottom rows have shades of their own, row1 below the top and
    // row11 above the bottom.
    Rgb row1;
    Rgb row11;
    Rgb top;           // straight top side
    Rgb bottom;        // straight bottom side
    Rgb slant_top;     // inner pixel of a slanted side near the top ...
    Rgb slant_bottom;  // ... shading to this near the bottom
    Rgb fringe;        // half-covered pixels outside the slanted sides
};
constexpr HbarColours hbar_lit{{255, 6, 6},   {255, 4, 6},   {255, 5, 6},   {234, 41, 27},
                               {248, 24, 20}, {218, 90, 66}, {224, 76, 56}, {230, 202, 186}};
constexpr HbarColours hbar_unlit{{255, 230, 230}, {255, 229, 230}, {255, 229, 230},
                                 {253, 233, 232}, {254, 231, 231}, {252, 237, 235},
                                 {252, 237, 235}, {254, 246, 245}};

// The tests run from special to general: partly covered pixels first, then the top and bottom
// rows, then the inner side of a slant, and last the rows of the body. Moving a test changes who
// gets the corner pixels.
RgbImage draw_hbar(bool lit) {
    const HbarColours& c = lit ? hbar_lit : hbar_unlit;
    const Mask mask = covered_mask(hbar_width, hbar_height, hbar_runs);
    const auto cover = coverage_map(mask, [](Point p) { return inside_polygon(hbar_outline, p); });
    const int last_row = hbar_height - 1;
    // A pixel that is not fully inside the outline lies on a slanted side.
    auto partial = [&](int col, int row) {
        // Columns beyond the picture count as partial, so a fully covered pixel at its left or
        // right border gets the slant colour too.
        return col < 0 || col >= hbar_width ||
               (covered(mask, col, row) && cover.at(col, row) < 1.0);
    };

    RgbImage image(hbar_width, hbar_height, white);
    for (int row = 0; row < hbar_height; ++row) {
        // Runs from slant_top in row 0 to slant_bottom in the last row.
        const Rgb slant = mix(c.slant_top, c.slant_bottom, static_cast<double>(row) / last_row);
        for (int col = 0; col < hbar_width; ++col) {
            if (!covered(mask, col, row)) continue;
            const double a = cover.at(col, row);
            Rgb& px = image.at(col, row);
            if (a < 1.0) {
                // Two blends that meet at the fringe colour: 0.25 is halfway from white to fringe,
                // 0.5 is fringe itself, and 0.75 is halfway from fringe to slant.
                px = a <= 0.5 ? mix(white, c.fringe, 2 * a) : mix(c.fringe, slant, 2 * a - 1);
            } else if (row == 0) {
                px = c.top;
            } else if (row == last_row) {
                px = c.bottom;
            } else if (partial(col - 1, row) || partial(col + 1, row)) {
                px = slant;
            } else if (row == 1) {
                px = c.row1;
            } else if (row == last_row - 1) {
                px = c.row11;
            } else {
                px = c.fill;
            }
        }
    }
    return image;
}

// --- vertical bar ----------------------------------------------------------

constexpr Rgb vbar_lit_fill{255, 6, 6};
// The outline is darkest on the right side.
constexpr std::array<RampStop, 4> vbar_lit_edge_left{
    {{0.0, white}, {0.25, {236, 214, 196}}, {0.55, {208, 96, 70}}, {1.0, {222, 48, 24}}}};
// Differs from the left ramp in its last stop alone. draw_vbar also uses that stop as the dark
// outline colour of the ring.
constexpr std::array<RampStop, 4> vbar_lit_edge_right{
    {{0.0, white}, {0.25, {236, 214, 196}}, {0.55, {208, 96, 70}}, {1.0, {217, 36, 12}}}};
constexpr Rgb vbar_unlit_fill{255, 230, 230};
constexpr Rgb vbar_unlit_ring{255, 229, 230};
constexpr Rgb vbar_unlit_edge{250, 218, 218};

RgbImage draw_vbar(bool lit) {
    Mask mask = covered_mask(vbar_width, vbar_height, vbar_runs);
    // The unlit bar covers fewer pixels. They have to go before coverage and zones are computed,
    // so that the pixels beside them become the new outer edge.
    if (!lit) {
        for (const Cell& cell : vbar_lit_only) mask.at(cell.col, cell.row) = 0;
    }
    const auto cover = coverage_map(mask, [](Point p) { return inside_polygon(vbar_outline, p); });

    const auto zone = zones(mask, cover);

    // Where the outermost pixels are faint, the dark outline falls on the
    // ring instead.
    auto outline_share = [&](int col, int row) {
        double sum = 0;
        int count = 0;
        // Used here as a loop over the neighbours: the test returns false each time, so none of
        // the eight is skipped.
        any_neighbour(col, row, [&](int c, int r) {
            if (covered(mask, c, r) && zone.at(c, r) == Zone::outer) {
                sum += cover.at(c, r);
                ++count;
            }
            return false;
        });
        // The mean coverage of the outer neighbours. The 1.0 avoids a division by zero and would
        // mean plain fill; a ring pixel has at least one outer neighbour by the way zones() picks
        // it.
        return count == 0 ? 1.0 : sum / count;
    };

    RgbImage image(vbar_width, vbar_height, white);
    for (int row = 0; row < vbar_height; ++row) {
        for (int col = 0; col < vbar_width; ++col) {
            const double a = cover.at(col, row);
            const auto& edge = col >= vbar_width / 2 ? vbar_lit_edge_right : vbar_lit_edge_left;
            Rgb& px = image.at(col, row);
            switch (zone.at(col, row)) {
                case Zone::outer:
                    // A lit pixel with coverage 0.4 lies halfway between the stops at 0.25 and
                    // 0.55, so on the left side it becomes {222, 155, 133}. The unlit edge is a
                    // plain blend from white.
                    px = lit ? ramp(edge, a) : mix(white, vbar_unlit_edge, a);
                    break;
                case Zone::ring:
                    // The fainter the outer neighbours, the darker the ring: a share of 0.25 on
                    // the left gives {230, 38, 20}, close to the outline's {222, 48, 24}, while
                    // 1.0 gives the fill colour.
                    px = lit ? mix(edge.back().colour, vbar_lit_fill, outline_share(col, row))
                             : vbar_unlit_ring;
                    break;
                case Zone::fill:
                    px = lit ? vbar_lit_fill : vbar_unlit_fill;
                    break;
                case Zone::none:
                    break;
            }
        }
    }
    return image;
}

}  // namespace

RgbImage draw_segment_image(Shape shape, bool lit) {
    switch (shape) {
        case Shape::dot:
            return draw_dot(lit);
        case Shape::hbar:
            return draw_hbar(lit);
        case Shape::vbar:
            return draw_vbar(lit);
    }
    // Reached just for a value that is none of the three shapes; the result is an empty picture of
    // 0 x 0 pixels.
    return {0, 0, white};
}

}  // namespace kavelo::tools
