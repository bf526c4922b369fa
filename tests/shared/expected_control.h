// The controls of the main window as its description gives them, in
// description order (names and texts in UTF-8): the table is made from
// window/main_window.json at build time (make_expected_controls.py).
#pragma once

#include <span>

#include "description.h"

namespace kavelo::test {

struct ExpectedControl {
    const char* name;
    ControlKind kind;
    const char* parent;
    int left, top, width, height;
    int flags;
    const char* text;     // caption or text at start; the picture's name for picture buttons
    const char* handler;  // bound to event 0, or ""
};

extern const std::span<const ExpectedControl> kExpectedControls;

constexpr int V = flag_visible;
constexpr int D = flag_disabled;
constexpr int F = flag_focus;
using K = ControlKind;

}  // namespace kavelo::test
