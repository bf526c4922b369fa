#pragma once

#include <optional>

#include "description.h"

namespace kavelo {

// The three colour schemes of the XP look, as plain RGB values that each back end
// paints with; the numbers are the ones set_xp_look takes. The values are data:
// xp_look/xp_look.json, which the page's style sheet is made from too.
enum class XpScheme { Blue = 1, Olive = 2, Silver = 3 };

// Every colour the XP look paints with, for one scheme.
struct XpColours {
    Rgb face;  // window background and the face of the controls
    Rgb text;
    Rgb disabled_text;
    Rgb field;          // inside of edit boxes and combo fields
    Rgb selection;      // highlighted text and list items
    Rgb selected_text;  // text on the selection
    Rgb border;         // push buttons, edit boxes, combo fields, group frames

    // Push buttons: a face gradient in three stops, then the 2-px rings inside the border.
    Rgb button_top;
    Rgb button_mid;
    Rgb button_bottom;
    Rgb pressed_top;
    Rgb pressed_bottom;
    Rgb hot_ring_top;
    Rgb hot_ring_bottom;
    Rgb focus_ring_top;
    Rgb focus_ring_bottom;
    Rgb disabled_border;
    Rgb disabled_face;

    // The drop button of a combo box.
    Rgb drop_border;
    Rgb drop_top;
    Rgb drop_bottom;
    Rgb drop_hot_top;
    Rgb drop_hot_bottom;
    Rgb drop_pressed_top;
    Rgb drop_pressed_bottom;
    Rgb drop_arrow;
    Rgb drop_pressed_arrow;

    Rgb list_frame;  // around the open list of a combo box
    // The light and the shadow that the controls the look leaves to the toolkit
    // shade with (scroll bars, the frames of message boxes).
    Rgb light;
    Rgb shadow;
};

// Windows XP's own colours that controls take where the look does not paint.
struct XpSystemColours {
    Rgb grey_text;     // the text of a disabled edit box, as Windows greys it
    Rgb classic_face;  // the edges of the classic controls (the page without the look)
};

// The scheme that set_xp_look's number names, or nullopt for any other
// number (which turns the look off).
std::optional<XpScheme> xp_scheme_numbered(int number) noexcept;

// The colours of a scheme; every enumerator has an entry.
const XpColours& xp_colours(XpScheme scheme) noexcept;

const XpSystemColours& xp_system_colours() noexcept;

}  // namespace kavelo
