#pragma once

#include <QImage>
#include <array>

class QWidget;

namespace kavelo::test {

// A colour as gtest prints it: {r, g, b}.
using Rgb = std::array<int, 3>;

// What the widget shows on screen, painted by its style.
QImage grab(QWidget& widget);

Rgb rgb_at(const QImage& image, int x, int y);

// The darkest pixel inside rect, by the sum of its channels.
Rgb darkest_in(const QImage& image, const QRect& rect);

// Shows a top-level window and waits until it can be painted; leaves no widget focused
// so that focus marks appear only where a test asks for them. False if it never showed.
bool show_unfocused(QWidget& window);

}  // namespace kavelo::test
