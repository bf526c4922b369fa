// The sizes of the XP look's parts, as a native theme keeps them beside its
// colours, and the places of the parts they give. The numbers are data
// (xp_look.json), shared by the desktop back ends and the page's style sheet.
#pragma once

#include "description.h"
#include "xp_look/xp_canvas.h"

namespace kavelo::xp {

// In 96-DPI pixels; the members follow the order of xp_look.json's "parts".
struct Parts {
    int drop_width;      // the drop button of a combo box: as wide as a scroll bar
    int focus_inset;     // the dotted focus mark sits this far inside a push button
    int caption_indent;  // a group box caption's end from the box's side
    int caption_gap;     // the frame left open either side of the caption
    int field_inset;     // a combo's edit field inside its frame and before the drop button
    int text_padding;    // room left of the text of a combo's field or list row
};

const Parts& parts() noexcept;

// The drop button of a combo box whose frame is `frame`, `drop_width` wide
// (the back end's scaled width) at most, inside the frame's line.
PixelRect combo_drop(const PixelRect& frame, int drop_width) noexcept;
// The edit field of that combo box, between the frame and the drop button.
PixelRect combo_edit_field(const PixelRect& frame, int drop_width) noexcept;

// A group box caption of `text_width` by `text_height` pixels at the top of
// the box, as the alignment places it, no wider than the indents leave room.
PixelRect caption_label(const PixelRect& box, int text_width, int text_height,
                        HAlign align) noexcept;
// Where the caption interrupts the frame's top line.
PixelRect caption_opening(const PixelRect& label) noexcept;

}  // namespace kavelo::xp
