// Colours and fonts the description leaves to the system, and the GDI
// objects a window draws with.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "description.h"
#include "system_palette.h"

namespace kavelo {

COLORREF to_colorref(Rgb rgb);

// The system face colour: the button-face colour of the system's current
// colours (a high-contrast theme included), as last read by refresh_palette.
COLORREF face_colour();

// What the window draws with (system_palette.h), decided from the system's
// colours and the description's text colours the windows registered.
const Palette& palette();
// Reads the system's colours again: on WM_SYSCOLORCHANGE and WM_SETTINGCHANGE.
void refresh_palette();
// The text colours of a description about to be drawn.
void use_fixed_texts(const std::vector<Record>& records);

// Fills `area` with one colour.
void fill_rect(HDC dc, const RECT& area, COLORREF colour);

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

    // A description font (face and character height in 96-DPI pixels, normal
    // weight, GB2312 character set) at `dpi`; when none is given, the
    // system's default GUI font (the stock DEFAULT_GUI_FONT, which is made
    // for the system DPI) at `dpi`.
    HFONT font(const std::optional<Font>& given, UINT dpi);
    // The character height in pixels of the screen of that font at `dpi`.
    [[nodiscard]] static int height(const std::optional<Font>& given, UINT dpi);
    // The same font at a character height in pixels of the screen.
    HFONT font_of_height(const std::optional<Font>& given, int pixel_height);
    HBRUSH brush(COLORREF colour);

  private:
    HFONT face_of_height(const Text& face, int pixel_height);
    HFONT default_gui_font_of_height(int pixel_height);

    std::map<std::tuple<Text, int>, HFONT> fonts_;
    std::map<int, HFONT> default_fonts_;  // by character height
    std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace kavelo
