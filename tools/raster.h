// Small raster helpers shared by the image generators: colours, images and
// anti-aliasing by supersampling.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kavelo::tools {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

struct Rgba {
    Rgb rgb;
    std::uint8_t a = 0;
    friend bool operator==(Rgba, Rgba) = default;
};

inline constexpr Rgb white{255, 255, 255};

// Colour at t between `from` (t = 0) and `to` (t = 1), rounded per channel.
Rgb mix(Rgb from, Rgb to, double t);

// A colour ramp: stops sorted by position; positions outside are clamped.
struct RampStop {
    double at;
    Rgb colour;
};
Rgb ramp(std::span<const RampStop> stops, double t);

// Top-down, row-major picture.
template <class Pixel>
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture(int w, int h, Pixel fill)
        : width(w),
          height(h),
          pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
    Pixel& at(int col, int row) {
        return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(col)];
    }
    const Pixel& at(int col, int row) const {
        return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(col)];
    }
};
using RgbImage = Picture<Rgb>;
using RgbaImage = Picture<Rgba>;

struct Point {
    double x;
    double y;
};

// Even-odd test; the polygon may be concave.
bool inside_polygon(std::span<const Point> polygon, Point p);

// Fraction of the pixel [col, col+1) x [row, row+1) for which `inside` holds,
// sampled on an n x n grid.
template <class Inside>
double coverage(int col, int row, Inside inside, int n = 16) {
    int hits = 0;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const Point p{col + (i + 0.5) / n, row + (j + 0.5) / n};
            if (inside(p)) ++hits;
        }
    }
    return static_cast<double>(hits) / (n * n);
}

}  // namespace kavelo::tools
