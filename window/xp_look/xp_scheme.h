#pragma once

#include <QColor>

namespace kavelo {

// The three colour schemes of the XP look; the numbers are the ones set_xp_look takes.
enum class XpScheme { Blue = 1, Olive = 2, Silver = 3 };

// Every colour the XP look paints with, for one scheme.
struct XpColours {
    QColor face;  // window background and the face of the controls
    QColor text;
    QColor disabled_text;
    QColor field;      // inside of edit boxes and combo fields
    QColor selection;  // highlighted text and list items
    QColor border;     // push buttons, edit boxes, combo fields, group frames

    // Push buttons: a face gradient in three stops, then the 2-px rings inside the border.
    QColor button_top;
    QColor button_mid;
    QColor button_bottom;
    QColor pressed_top;
    QColor pressed_bottom;
    QColor hot_ring_top;
    QColor hot_ring_bottom;
    QColor focus_ring_top;
    QColor focus_ring_bottom;
    QColor disabled_border;
    QColor disabled_face;

    // The drop button of a combo box.
    QColor drop_border;
    QColor drop_top;
    QColor drop_bottom;
    QColor drop_hot_top;
    QColor drop_hot_bottom;
    QColor drop_pressed_top;
    QColor drop_pressed_bottom;
    QColor drop_arrow;
};

// The colours of a scheme; every enumerator has an entry.
const XpColours& xp_colours(XpScheme scheme) noexcept;

}  // namespace kavelo
