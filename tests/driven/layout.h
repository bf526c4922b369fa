// Where the main window's controls stand, read from the window description:
// rectangles in client coordinates of the main window, in 96-DPI units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "description.h"

namespace kavelo::storm {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] Point centre() const { return {left + width / 2, top + height / 2}; }
    [[nodiscard]] bool contains(Point p) const {
        return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
    }
};

struct ControlPlace {
    std::string name;  // UTF-8
    ControlKind kind = ControlKind::label;
    Rect rect;         // in the main window's client area
    std::string text;  // the text at start (UTF-8)
};

// Every control of the main window, in description order. Throws
// std::runtime_error when the description lacks what the storm needs.
const std::vector<ControlPlace>& controls();

// The control named `utf8_name`; throws std::out_of_range when there is none.
const ControlPlace& control(std::string_view utf8_name);

}  // namespace kavelo::storm
