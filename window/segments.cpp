/*
 * Ties each segment button's name to a shape and uses that shape both to recognise a lit picture
 * and to choose a new one. The lit state is read back from the window's picture on every query.
 */
#include "segments.h"

#include "control_names.h"
#include "window_system.h"

namespace kavelo {

const std::array<SegmentButton, 8>& segment_buttons() {
    // Built on the first call and kept, so the returned reference stays valid. The name table runs
    // from a to dp, hence the indexes count down from 7.
    static const std::array<SegmentButton, 8> buttons = {{
        {Text(window_texts::kSegmentButtonNames[7]), SegmentShape::dot},   // dp
        {Text(window_texts::kSegmentButtonNames[6]), SegmentShape::hbar},  // g
        {Text(window_texts::kSegmentButtonNames[5]), SegmentShape::vbar},  // f
        {Text(window_texts::kSegmentButtonNames[4]), SegmentShape::vbar},  // e
        {Text(window_texts::kSegmentButtonNames[3]), SegmentShape::hbar},  // d
        {Text(window_texts::kSegmentButtonNames[2]), SegmentShape::vbar},  // c
        {Text(window_texts::kSegmentButtonNames[1]), SegmentShape::vbar},  // b
        {Text(window_texts::kSegmentButtonNames[0]), SegmentShape::hbar},  // a
    }};
    return buttons;
}

SegmentShape segment_shape(const Text& button) {
    for (const SegmentButton& segment : segment_buttons())
        if (segment.name == button) return segment.shape;
    // No return follows, so the function relies on fatal_fault not coming back.
    fatal_fault(0);
}

bool is_segment_lit(const Window& window, const Text& button) {
    return is_lit_image(window.picture(button), segment_shape(button));
}

void set_segment_picture(Window& window, const Text& button, bool lit) {
    const auto image = segment_image(segment_shape(button), lit);
    window.set_picture(button, Picture(image.begin(), image.end()));
}

}  // namespace kavelo
