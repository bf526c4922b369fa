// The faces and frames of the controls the XP look takes over, in every state,
// drawn from the scheme's colours; the back ends add only the texts.
#pragma once

#include <optional>

#include "xp_look/xp_canvas.h"
#include "xp_look/xp_parts.h"
#include "xp_scheme.h"

namespace kavelo::xp {

struct ButtonState {
    bool enabled = true;
    bool down = false;    // pressed or checked
    bool hot = false;     // under the mouse
    bool ringed = false;  // focused, or the default button
};

// A push button's face, ring and rounded border over all of r, on the face colour.
void button_panel(Canvas& canvas, const PixelRect& r, const XpColours& c, const ButtonState& state);

struct DropState {
    bool enabled = true;
    bool down = false;  // pressed, or the list is open
    bool hot = false;
    // The chevron's width in pixels of the screen (the back end scales it).
    int arrow_width = parts().drop_arrow_width;
};

// The drop button of a combo box, its chevron included, on the field's colour.
void drop_button(Canvas& canvas, const PixelRect& r, const XpColours& c, const DropState& state,
                 Rgb field);

// The field of a drop-down list: `field` inside a 1-px border.
void combo_field(Canvas& canvas, const PixelRect& r, const XpColours& c, bool enabled, Rgb field);

// A group box's rounded frame; nothing is drawn inside `opening`, where the
// caption interrupts the top line.
void group_frame(Canvas& canvas, const PixelRect& r, const XpColours& c,
                 const std::optional<PixelRect>& opening);

}  // namespace kavelo::xp
