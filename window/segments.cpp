#include "segments.h"

#include "gbk.h"
#include "window_system.h"

namespace kavelo {

const std::array<SegmentButton, 8>& segment_buttons() {
    static const std::array<SegmentButton, 8> buttons = {{
        {gbk("图形按钮8"), SegmentShape::dot},   // dp
        {gbk("图形按钮7"), SegmentShape::hbar},  // g
        {gbk("图形按钮6"), SegmentShape::vbar},  // f
        {gbk("图形按钮5"), SegmentShape::vbar},  // e
        {gbk("图形按钮4"), SegmentShape::hbar},  // d
        {gbk("图形按钮3"), SegmentShape::vbar},  // c
        {gbk("图形按钮2"), SegmentShape::vbar},  // b
        {gbk("图形按钮1"), SegmentShape::hbar},  // a
    }};
    return buttons;
}

SegmentShape segment_shape(const Text& button) {
    for (const SegmentButton& segment : segment_buttons())
        if (segment.name == button) return segment.shape;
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
