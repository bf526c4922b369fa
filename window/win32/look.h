// Colours and fonts the description leaves to the system, and the GDI
// objects a window draws with.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <tuple>

#include "description.h"

namespace kavelo {

COLORREF to_colorref(Rgb rgb);

// The system face colour: the Windows XP face colour, so that the window
// looks the same whatever the desktop's colours, and matches the XP look.
COLORREF face_colour();

// Fills `area` with one colour.
void fill_rect(HDC dc, const RECT& area, COLORREF colour);

// The default GUI font of a Chinese Windows: "宋体", 12 pixels.
FontSpec default_gui_font();

// The fonts and solid brushes of one window, made on first use and deleted
// with it (after its controls, which draw with them, are gone).
class Look {
  public:
    Look() = default;
    ~Look();
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    Look(Look&&) = delete;
    Look& operator=(Look&&) = delete;

    // A description font (face and character height in pixels, normal
    // weight, GB2312 character set); the default GUI font when none is given.
    HFONT font(const std::optional<FontSpec>& given);
    HBRUSH brush(COLORREF colour);

  private:
    std::map<std::tuple<Text, int>, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace kavelo
