// A picture drawn in memory, and its BMP file: 24 bits a pixel, rows bottom
// up, as the window's segment images are.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace kavelo::designer {

using Rgb = std::array<unsigned char, 3>;

class Canvas {
  public:
    Canvas(int width, int height, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills the rectangle [x0, x1) x [y0, y1), clipped to the canvas.
    void fill(int x0, int y0, int x1, int y1, Rgb colour);
    Rgb at(int x, int y) const;

    std::string bmp() const;

  private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;  // top row first
};

}  // namespace kavelo::designer
