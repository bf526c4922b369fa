/*
 * Works out where the parts of a combo box and a group box caption go, from the caller's rectangle
 * and the sizes in data::kParts; nothing is drawn here.
 */
#include "xp_look/xp_parts.h"

#include <algorithm>

#include "xp_look_data.h"

namespace kavelo::xp {

const Parts& parts() noexcept { return data::kParts; }

PixelRect combo_drop(const PixelRect& frame, int drop_width) noexcept {
    const PixelRect inner = frame.inset(1);
    // drop_width must not be negative. Frame {0, 0, 120, 21} with 17 gives {102, 1, 119, 20}; an
    // inner width below drop_width is taken whole.
    const int width = std::clamp(inner.width(), 0, drop_width);
    return {inner.right - width, inner.top, inner.right, inner.bottom};
}

PixelRect combo_edit_field(const PixelRect& frame, int drop_width) noexcept {
    const PixelRect inner = frame.inset(1);
    const int at = parts().field_inset;
    const PixelRect drop = combo_drop(frame, drop_width);
    // std::max keeps the edges from crossing, so a frame without room gives an empty field.
    return {inner.left + at, inner.top + at, std::max(inner.left + at, drop.left - at),
            std::max(inner.top + at, inner.bottom - at)};
}

PixelRect caption_label(const PixelRect& box, int text_width, int text_height,
                        HAlign align) noexcept {
    const int indent = parts().caption_indent;
    // When long text is cut to a positive room, every alignment gives the same left edge, box.left
    // + indent.
    const int width = std::min(text_width, std::max(0, box.width() - 2 * indent));
    int left = box.left + indent;
    if (align == HAlign::centre) left = box.left + (box.width() - width) / 2;
    if (align == HAlign::right) left = box.right - indent - width;
    return {left, box.top, left + width, box.top + text_height};
}

PixelRect caption_opening(const PixelRect& label) noexcept {
    const int gap = parts().caption_gap;
    return {label.left - gap, label.top, label.right + gap, label.bottom};
}

}  // namespace kavelo::xp
