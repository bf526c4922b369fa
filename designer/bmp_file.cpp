/*
 * Holds a picture as rows of colours, top row first, and writes it as an uncompressed 24-bit BMP.
 * The constructor sets size and background, fill paints rectangles, and bmp reads the pixels
 * through at to build the file in a string.
 */
#include "bmp_file.h"

#include <algorithm>
#include <cstdint>

namespace kavelo::designer {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBitsAPixel = 24;
constexpr std::uint32_t kPixelsAMetre = 3780;  // 96 DPI

// Low byte first, as BMP requires: 0x1234 goes out as 34 12.
void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFFU);
    out += static_cast<char>((value >> 8) & 0xFFU);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFFU);
    put16(out, value >> 16);
}

}  // namespace

// Sizes below 1 become 1. pixels_ is sized from width_ and height_, so the class must declare both
// before it.
Canvas::Canvas(int width, int height, Rgb background)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background) {}

// x1 and y1 are exclusive; parts outside the canvas are cut off, and swapped corners paint
// nothing.
void Canvas::fill(int x0, int y0, int x1, int y1, Rgb colour) {
    x0 = std::clamp(x0, 0, width_);
    x1 = std::clamp(x1, 0, width_);
    y0 = std::clamp(y0, 0, height_);
    y1 = std::clamp(y1, 0, height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x)] = colour;
        }
    }
}

// Unchecked: x and y must lie inside the canvas.
Rgb Canvas::at(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

std::string Canvas::bmp() const {
    const auto width = static_cast<std::uint32_t>(width_);
    const auto height = static_cast<std::uint32_t>(height_);
    // BMP rows fill whole groups of 4 bytes: width 5 needs 15 bytes, (15 + 3) / 4 * 4 = 16, so one
    // zero byte follows.
    const std::uint32_t row = (width * 3 + 3) / 4 * 4;
    const std::uint32_t data = row * height;
    std::string out;
    out.reserve(kFileHeaderSize + kInfoHeaderSize + data);
    out += "BM";
    put32(out, kFileHeaderSize + kInfoHeaderSize + data);
    put32(out, 0);
    put32(out, kFileHeaderSize + kInfoHeaderSize);
    put32(out, kInfoHeaderSize);
    put32(out, width);
    put32(out, height);  // positive: bottom row first
    put16(out, 1);
    put16(out, kBitsAPixel);
    put32(out, 0);  // no compression
    put32(out, data);
    put32(out, kPixelsAMetre);
    put32(out, kPixelsAMetre);
    put32(out, 0);
    put32(out, 0);
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const Rgb pixel = at(x, y);
            // BMP stores blue, green, red, the reverse of the order in Rgb.
            out += static_cast<char>(pixel[2]);
            out += static_cast<char>(pixel[1]);
            out += static_cast<char>(pixel[0]);
        }
        out.append(row - width * 3, '\0');
    }
    return out;
}

}  // namespace kavelo::designer
