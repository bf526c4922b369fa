#include "icon_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace kavelo::tools {

namespace {

constexpr Rgb disc_centre{150, 12, 12};
constexpr Rgb disc_rim{104, 0, 0};
constexpr Rgb segment_colour{255, 36, 30};

// Samples per pixel side: fine enough for smooth edges at 256 pixels.
constexpr int samples = 8;

int round_to_int(double v) { return static_cast<int>(std::lround(v)); }

// A bar with pointed ends, from tip to tip along one axis.
std::array<Point, 6> horizontal_bar(double x_from, double x_to, double y, double half) {
    return {{{x_from, y},
             {x_from + half, y - half},
             {x_to - half, y - half},
             {x_to, y},
             {x_to - half, y + half},
             {x_from + half, y + half}}};
}

std::array<Point, 6> vertical_bar(double y_from, double y_to, double x, double half) {
    return {{{x, y_from},
             {x + half, y_from + half},
             {x + half, y_to - half},
             {x, y_to},
             {x - half, y_to - half},
             {x - half, y_from + half}}};
}

// Where the digit sits at a given size. Lengths are snapped to whole pixels
// so that the bars stay sharp at 16 and 24 pixels.
struct DigitLayout {
    double thickness;
    double left, top, width, height;
    double gap;  // between neighbouring segments
    Point dp_centre;
    double dp_radius;
    bool point = true;  // the decimal point drawn
};

DigitLayout layout_for(int size) {
    const double s = size / 16.0;  // the design is drawn on a 16-pixel grid
    const int t = round_to_int(2 * s);
    const int w = round_to_int(7 * s);
    // Keep (height - thickness) even so the middle bar lands on whole pixels.
    const int h = t + 2 * round_to_int((11 * s - t) / 2);
    const int dp_gap = std::max(1, round_to_int(s));
    const int left = round_to_int((size - (w + dp_gap + t)) / 2.0);
    const int top = round_to_int((size - h) / 2.0);
    DigitLayout l{};
    l.thickness = t;
    l.left = left;
    l.top = top;
    l.width = w;
    l.height = h;
    l.gap = size <= 24 ? 0.0 : 0.3 * s;
    l.dp_centre = {left + w + dp_gap + t / 2.0, top + h - t / 2.0};
    l.dp_radius = 0.55 * t;
    return l;
}

// A row of two digits with the point between them, the designer's icon ("8.8":
// a point after the last digit would reach the rim): on the 16-pixel grid
// bars of 1.3, digits 4.4 wide and 8 high, the point 0.8 from either digit;
// lengths snapped to whole pixels as for the single digit.
std::vector<DigitLayout> row_layout(int size) {
    constexpr int count = 2;
    const double s = size / 16.0;
    const int t = std::max(1, round_to_int(1.3 * s));
    const int w = round_to_int(4.4 * s);
    const int h = t + 2 * round_to_int((8 * s - t) / 2);
    const int dp_gap = std::max(1, round_to_int(0.8 * s));
    const int pitch = w + dp_gap + t + dp_gap;
    const int row_width = count * pitch - dp_gap - t - dp_gap;
    const int left = round_to_int((size - row_width) / 2.0);
    const int top = round_to_int((size - h) / 2.0);
    std::vector<DigitLayout> digits;
    for (int i = 0; i < count; ++i) {
        DigitLayout l{};
        l.thickness = t;
        l.left = left + i * pitch;
        l.top = top;
        l.width = w;
        l.height = h;
        l.gap = size <= 24 ? 0.0 : 0.2 * s;
        l.dp_centre = {l.left + w + dp_gap + t / 2.0, top + h - t / 2.0};
        l.dp_radius = 0.55 * t;
        l.point = i + 1 < count;
        digits.push_back(l);
    }
    return digits;
}

// The seven bars of one digit, a to g.
std::array<std::array<Point, 6>, 7> digit_bars(const DigitLayout& l) {
    const double half = l.thickness / 2;
    const double x_left = l.left + half;
    const double x_right = l.left + l.width - half;
    const double y_top = l.top + half;
    const double y_mid = l.top + l.height / 2;
    const double y_bottom = l.top + l.height - half;
    const double g = l.gap;
    return {{
        horizontal_bar(x_left + g, x_right - g, y_top, half),     // a
        vertical_bar(y_top + g, y_mid - g, x_right, half),        // b
        vertical_bar(y_mid + g, y_bottom - g, x_right, half),     // c
        horizontal_bar(x_left + g, x_right - g, y_bottom, half),  // d
        vertical_bar(y_mid + g, y_bottom - g, x_left, half),      // e
        vertical_bar(y_top + g, y_mid - g, x_left, half),         // f
        horizontal_bar(x_left + g, x_right - g, y_mid, half),     // g
    }};
}

// The digits, every segment and point lit, on a disc that fills `size`
// pixels, or with `full_bleed` the whole square, its shading reaching the rim
// at the square's edges.
RgbaImage draw(int size, std::span<const DigitLayout> digits, bool full_bleed) {
    std::vector<std::array<Point, 6>> bars;
    for (const DigitLayout& l : digits) {
        const auto seven = digit_bars(l);
        bars.insert(bars.end(), seven.begin(), seven.end());
    }

    const Point centre{size / 2.0, size / 2.0};
    const double radius = full_bleed ? size / 2.0 : size / 2.0 - std::max(0.25, size / 64.0);
    auto in_disc = [&](Point p) {
        return full_bleed || std::hypot(p.x - centre.x, p.y - centre.y) <= radius;
    };
    auto lit = [&](Point p) {
        for (const DigitLayout& l : digits) {
            if (l.point && std::hypot(p.x - l.dp_centre.x, p.y - l.dp_centre.y) <= l.dp_radius)
                return true;
        }
        for (const auto& bar : bars) {
            if (inside_polygon(bar, p)) return true;
        }
        return false;
    };

    RgbaImage image(size, size, Rgba{});
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const double disc = coverage(col, row, in_disc, samples);
            if (disc <= 0) continue;
            const double d =
                std::min(1.0, std::hypot(col + 0.5 - centre.x, row + 0.5 - centre.y) / radius);
            const Rgb base = mix(disc_centre, disc_rim, d * d);
            const Rgb colour = mix(base, segment_colour, coverage(col, row, lit, samples));
            image.at(col, row) = {colour, static_cast<std::uint8_t>(std::lround(disc * 255))};
        }
    }
    return image;
}

// The single digit laid out for `digit_size` pixels and moved by `shift`.
DigitLayout shifted_digit(int digit_size, double shift) {
    DigitLayout l = layout_for(digit_size);
    l.left += shift;
    l.top += shift;
    l.dp_centre = {l.dp_centre.x + shift, l.dp_centre.y + shift};
    return l;
}

}  // namespace

RgbaImage draw_icon(int size) {
    const DigitLayout digit = shifted_digit(size, 0);
    return draw(size, std::span(&digit, 1), false);
}

RgbaImage draw_maskable_icon(int size) {
    // The digit as drawn on an icon of 80 % the size, centred: its corners
    // then lie inside the circle of 40 % radius that every mask keeps.
    const int digit_size = round_to_int(size * 0.8);
    const DigitLayout digit = shifted_digit(digit_size, (size - digit_size) / 2.0);
    return draw(size, std::span(&digit, 1), true);
}

RgbaImage draw_display_icon(int size) { return draw(size, row_layout(size), false); }

}  // namespace kavelo::tools
