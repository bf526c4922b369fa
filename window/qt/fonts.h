// The core's fonts (window/window_fonts.h) as Qt fonts, with the Chinese Windows
// faces mapped to the fonts that Debian ships.
#pragma once

#include <QFont>
#include <optional>

#include "window_fonts.h"

namespace kavelo {

// Maps "宋体" and "楷体_GB2312" to their stand-ins, so the captions render as
// Chinese where the Windows faces are missing.
void install_font_substitutes();

// A font (face and character height in pixels) as Qt draws it.
QFont qt_font(const Font& font);

// A description font; the default GUI font when the record gives none.
QFont description_font(const std::optional<Font>& given);

}  // namespace kavelo
