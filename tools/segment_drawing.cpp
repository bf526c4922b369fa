/*
 * Draws a segment shape at a requested pixel size by testing sample points against its outline.
 * draw_segment_image_sized picks the shape's function, which builds coloured edges and a Style and
 * hands both to draw. For each pixel draw counts the samples inside the shape, then picks fill,
 * outline or rim colour from that coverage and the nearest edge. The inside test works in the
 * shape's own coordinates and the edges are in output pixels, so both must come from the same sx
 * and sy.
 */
#include "segment_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "segment_geometry.h"

namespace kavelo::tools {
namespace {

// Samples per pixel side for the rim's coverage.
constexpr int kSamples = 6;

// The colours of one picture: the fill, the outline along each side, and the
// rim (the pixels the outline only partly covers) fading to white.
struct Edge {
    // Both ends are in output pixels, already scaled, because draw measures to them from pixel
    // centres.
    Point from;
    Point to;
    Rgb outline;
};

// How a partly covered pixel's coverage becomes a colour between white and the outline; rim_colour
// holds the formulas.
enum class Rim { linear, round, two_step, ramp };

struct Style {
    Rgb fill;
    Rim rim;
    Rgb fringe;  // two_step: the colour half way to the outline
    // A view, not a copy: the stops must outlive the Style. Rim::ramp needs at least one stop, as
    // rim_colour reads the last.
    std::span<const RampStop> ramp;
};

// Projects p onto the line and clamps t to the segment, so past an end the distance is to that
// end: for a segment from (0,0) to (10,0), the point (12,0) gives t = 1 and distance 2. A segment
// of zero length counts as the point a.
double distance_to_segment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

Rgb rim_colour(const Style& style, Rgb outline, double a) {
    switch (style.rim) {
        case Rim::round:
            // Square root: a round edge reads thinner than its coverage.
            return mix(white, outline, std::sqrt(a));
        // The two halves meet at the fringe colour: a = 0.25 is half way from white to the fringe,
        // a = 0.75 half way from the fringe to the outline.
        case Rim::two_step:
            return a <= 0.5 ? mix(white, style.fringe, 2 * a)
                            : mix(style.fringe, outline, 2 * a - 1);
        case Rim::ramp: {
            // Up the ramp, then on from its last stop to the side's own outline.
            const RampStop& last = style.ramp.back();
            // With the last stop at 0.55, a = 0.775 gives 0.225 / 0.45, half way from that stop to
            // the outline.
            return a <= last.at ? ramp(style.ramp, a)
                                : mix(last.colour, outline, (a - last.at) / (1.0 - last.at));
        }
        case Rim::linear:
            break;
    }
    return mix(white, outline, a);
}

// Draws a figure given by `inside` (in the shape's own coordinates) whose
// sides are `edges` (in output pixels), scaled by sx, sy.
template <class Inside>
RgbImage draw(int width, int height, double sx, double sy, Inside inside,
              std::span<const Edge> edges, const Style& style) {
    RgbImage image(width, height, white);
    // The outline is one pixel of the 96-DPI picture wide.
    const double outline_width = std::max(1.0, std::min(sx, sy));
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            int hits = 0;
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i)
                    if (inside(Point{(col + (i + 0.5) / kSamples) / sx,
                                     (row + (j + 0.5) / kSamples) / sy}))
                        ++hits;
            // No sample hit: the pixel keeps the white background and the edge search is saved.
            if (hits == 0) continue;
            const Point centre{col + 0.5, row + 0.5};
            double nearest = std::numeric_limits<double>::max();
            Rgb outline = style.fill;
            for (const Edge& e : edges) {
                const double d = distance_to_segment(centre, e.from, e.to);
                if (d < nearest) {
                    nearest = d;
                    outline = e.outline;
                }
            }
            // Coverage in steps of 1/36; 18 hits give 0.5.
            const double a = static_cast<double>(hits) / (kSamples * kSamples);
            Rgb& px = image.at(col, row);
            // Only fully covered pixels choose between outline and fill. At scale 2 along a
            // straight side, centres 0.5 and 1.5 pixels inside get the outline and 2.5 gets the
            // fill.
            if (a < 1.0)
                px = rim_colour(style, outline, a);
            else
                px = nearest < outline_width ? outline : style.fill;
        }
    }
    return image;
}

std::vector<Edge> polygon_edges(std::span<const Point> polygon, double sx, double sy,
                                auto outline_of) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        // The modulo joins the last point to the first and so closes the polygon.
        const Point b = polygon[(i + 1) % polygon.size()];
        // outline_of receives the unscaled points, so callers can compare them with the shape's
        // own width and height.
        edges.push_back({{a.x * sx, a.y * sy}, {b.x * sx, b.y * sy}, outline_of(a, b)});
    }
    return edges;
}

// --- dot -------------------------------------------------------------------

RgbImage dot(bool lit, int width, int height) {
    const double sx = static_cast<double>(width) / dot_width;
    const double sy = static_cast<double>(height) / dot_height;
    const Rgb outline = lit ? Rgb{255, 0, 0} : Rgb{255, 192, 192};
    const Style style{lit ? Rgb{255, 6, 6} : Rgb{255, 230, 230}, Rim::round, {}, {}};
    // The circle as a fine polygon, for the distances to the outline.
    constexpr int kSides = 64;
    // With 64 sides the chords stray less than 0.01 of a dot pixel from the true circle.
    std::array<Point, kSides> circle{};
    for (int k = 0; k < kSides; ++k) {
        const double angle = 2 * 3.14159265358979323846 * k / kSides;
        circle[static_cast<std::size_t>(k)] = {dot_centre.x + dot_radius * std::cos(angle),
                                               dot_centre.y + dot_radius * std::sin(angle)};
    }
    const auto edges = polygon_edges(circle, sx, sy, [&](Point, Point) { return outline; });
    return draw(
        width, height, sx, sy,
        [](Point p) { return std::hypot(p.x - dot_centre.x, p.y - dot_centre.y) <= dot_radius; },
        edges, style);
}

// --- horizontal bar --------------------------------------------------------

struct BarColours {
    Rgb fill;
    Rgb top;
    Rgb bottom;
    Rgb slant_top;
    Rgb slant_bottom;
    Rgb fringe;
};
constexpr BarColours hbar_lit{{255, 6, 6},   {234, 41, 27}, {248, 24, 20},
                              {218, 90, 66}, {224, 76, 56}, {230, 202, 186}};
constexpr BarColours hbar_unlit{{255, 230, 230}, {253, 233, 232}, {254, 231, 231},
                                {252, 237, 235}, {252, 237, 235}, {254, 246, 245}};

RgbImage hbar(bool lit, int width, int height) {
    const BarColours& c = lit ? hbar_lit : hbar_unlit;
    const double sx = static_cast<double>(width) / hbar_width;
    const double sy = static_cast<double>(height) / hbar_height;
    const auto edges = polygon_edges(hbar_outline, sx, sy, [&](Point a, Point b) {
        // Exact comparison works because these are the table's unscaled values: y = 0 is the top
        // side, y = 13 the bottom.
        if (a.y == b.y) return a.y < hbar_height / 2.0 ? c.top : c.bottom;
        // The slanted sides have their middles at y = 3.25 and 9.75, so the mix is 0.25 for the
        // upper ones and 0.75 for the lower.
        return mix(c.slant_top, c.slant_bottom, (a.y + b.y) / 2 / hbar_height);
    });
    const Style style{c.fill, Rim::two_step, c.fringe, {}};
    return draw(
        width, height, sx, sy, [](Point p) { return inside_polygon(hbar_outline, p); }, edges,
        style);
}

// --- vertical bar ----------------------------------------------------------

constexpr Rgb vbar_lit_left{222, 48, 24};
constexpr Rgb vbar_lit_right{217, 36, 12};  // the outline is darkest on the right
constexpr std::array<RampStop, 3> vbar_lit_rim{
    {{0.0, white}, {0.25, {236, 214, 196}}, {0.55, {208, 96, 70}}}};

RgbImage vbar(bool lit, int width, int height) {
    const double sx = static_cast<double>(width) / vbar_width;
    const double sy = static_cast<double>(height) / vbar_height;
    const auto edges = polygon_edges(vbar_outline, sx, sy, [&](Point a, Point b) {
        if (!lit) return Rgb{250, 218, 218};
        // Sides are sorted by the x of their middle: 12.094 for the upper right slant is right of
        // 8, 6.9 for the one ending at (6, 71) is left.
        return (a.x + b.x) / 2 >= vbar_width / 2.0 ? vbar_lit_right : vbar_lit_left;
    });
    const Style style = lit ? Style{{255, 6, 6}, Rim::ramp, {}, vbar_lit_rim}
                            : Style{{255, 230, 230}, Rim::linear, {}, {}};
    return draw(
        width, height, sx, sy, [](Point p) { return inside_polygon(vbar_outline, p); }, edges,
        style);
}

}  // namespace

RgbImage draw_segment_image_sized(Shape shape, bool lit, int width, int height) {
    // Returns before any scale is worked out, so the shape functions can rely on positive sizes.
    if (width < 1 || height < 1) return {0, 0, white};
    switch (shape) {
        case Shape::dot:
            return dot(lit, width, height);
        case Shape::hbar:
            return hbar(lit, width, height);
        case Shape::vbar:
            return vbar(lit, width, height);
    }
    return {0, 0, white};
}

}  // namespace kavelo::tools
