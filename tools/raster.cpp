/*
 * Blends colours and tests points against polygons for the image generators.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace kavelo::tools {

namespace {
std::uint8_t channel(double from, double to, double t) {
    const double v = std::clamp(from + (to - from) * t, 0.0, 255.0);
    // The clamp above keeps the rounded value within a byte.
    return static_cast<std::uint8_t>(std::lround(v));
}
}  // namespace

Rgb mix(Rgb from, Rgb to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {channel(from.r, to.r, t), channel(from.g, to.g, t), channel(from.b, to.b, t)};
}

Rgb ramp(std::span<const RampStop> stops, double t) {
    if (stops.empty()) return white;
    if (t <= stops.front().at) return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const RampStop& lo = stops[i - 1];
            const RampStop& hi = stops[i];
            // Earlier tests have failed, so t > lo.at; with t <= hi.at the divisor is above zero,
            // even when two stops share a position.
            return mix(lo.colour, hi.colour, (t - lo.at) / (hi.at - lo.at));
        }
    }
    return stops.back().colour;
}

bool inside_polygon(std::span<const Point> polygon, Point p) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        // The first test skips level edges, so b.y - a.y is not zero, and counts a vertex shared
        // by two edges consistently.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace kavelo::tools
