// The window's fonts, decided once for every back end: the default GUI font
// where the platform has none of its own, the faces that stand in for the
// Chinese Windows faces, and the character height a font gets on a screen
// denser than 96 DPI.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "description.h"

namespace kavelo {

// The default GUI font of a Chinese Windows: 宋体 at 12 pixels. (Win32 asks
// the system for its own.)
Font default_gui_font();

// A record's font: its own, or the default GUI font.
Font font_of(const Record& record);

// The families to ask for in place of a description face (GBK), best first:
// the font the page ships (cut from the Debian font), the Debian font, the
// face itself and its names on other systems, and a generic family. A face
// the table does not know gets 宋体's, after the face itself.
struct FaceStandIns {
    std::string_view face;                          // GBK, as the description names it
    std::string_view shipped;                       // the page's own font
    std::string_view debian;                        // the font Debian ships
    std::span<const std::string_view> other_names;  // GBK or ASCII
    std::string_view generic;
};
// Every face the table knows.
std::span<const FaceStandIns> face_stand_ins();
// The stand-ins of `face`.
const FaceStandIns& stand_ins(std::string_view face);

// The same as one CSS font-family list (GBK), the face itself first when the
// table does not know it.
Text css_font_family(std::string_view face);

// The character height of a font of `height_96` pixels at 96 DPI on a screen
// where it scales to `height_scaled`: glyphs grow in whole pixels, often
// faster than the control around them, so the height is lowered one pixel at
// a time while the control's text would not fit at it (`fits`, measured by the
// platform), down to `height_96` at the least, where it fit before.
int fitting_height(int height_96, int height_scaled, const std::function<bool(int)>& fits);

}  // namespace kavelo
