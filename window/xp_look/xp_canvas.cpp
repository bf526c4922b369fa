/*
 * Mixes colours channel by channel for canvases that compute their own pixels; a gradient row
 * becomes a fraction from 0 to 1 that picks the two colours to mix.
 */
#include "xp_look/xp_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kavelo::xp {
namespace {

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

Rgb between(Rgb a, Rgb b, double t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}

}  // namespace

Rgb blend_colour(Rgb over, Rgb beneath, int alpha) noexcept {
    return between(beneath, over, std::clamp(alpha, 0, 255) / 255.0);
}

Rgb gradient_colour(const Gradient& gradient, int y, int top, int bottom) noexcept {
    const int span = bottom - top - 1;
    // Over rows 0 to 10 the span is 10: row 0 falls at 0.05, and row 10, at 1.05, is clamped to 1.
    const double t = span > 0 ? std::clamp((y - top + 0.5) / span, 0.0, 1.0) : 0.0;
    if (!gradient.mid) return between(gradient.top, gradient.bottom, t);
    constexpr double kMidAt = 0.8;
    return t <= kMidAt ? between(gradient.top, *gradient.mid, t / kMidAt)
                       : between(*gradient.mid, gradient.bottom, (t - kMidAt) / (1.0 - kMidAt));
}

}  // namespace kavelo::xp
