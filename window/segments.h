// The eight segment buttons: which shape each shows, and whether it is lit.
// The pictures themselves are the diagram; nothing else remembers it.
#pragma once

#include <array>

#include "segment_images.h"
#include "window.h"

namespace kavelo {

struct SegmentButton {
    Text name;  // GBK
    SegmentShape shape;
};

// The segment buttons in segment-string order: dp, g, f, e, d, c, b, a.
const std::array<SegmentButton, 8>& segment_buttons();

// The button's shape; fatal_fault(0) for a control that is no segment button.
SegmentShape segment_shape(const Text& button);

// True exactly when the button shows the lit image of its shape.
bool is_segment_lit(const Window& window, const Text& button);

// Gives the button the lit or the unlit image of its shape.
void set_segment_picture(Window& window, const Text& button, bool lit);

}  // namespace kavelo
