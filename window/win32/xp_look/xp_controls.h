// How the XP look paints each standard control it takes over, from the
// control's own state (text, font, style, focus, enabled) and its hot state.
#pragma once

#include <windows.h>

#include "xp_scheme.h"

namespace kavelo::xp_controls {

// Push buttons, the default and the focused ones with the focus ring.
void paint_push_button(HWND button, HDC dc, const XpColours& c, bool hot);

// The rounded frame and the caption, if any, over the face colour.
void paint_group_box(HWND box, HDC dc, const XpColours& c);

// The 1-px border in the scheme's colour where the system draws a sunken edge.
void paint_edit_frame(HWND edit, const XpColours& c);

// A disabled edit box: its text in the disabled colour on the face.
void paint_disabled_edit(HWND edit, HDC dc, const XpColours& c);

// A drop-down list's field and drop button.
void paint_combo(HWND combo, HDC dc, const XpColours& c, bool hot);

// The open list of a combo box: items, the current one highlighted.
void paint_combo_list(HWND list, HDC dc, const XpColours& c);

// The list's 1-px frame, over the border the system drew.
void paint_combo_list_frame(HWND list, const XpColours& c);

}  // namespace kavelo::xp_controls
