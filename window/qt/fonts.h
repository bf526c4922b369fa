// The description's fonts on Qt, with the Chinese Windows faces mapped to the
// fonts that Debian ships.
#pragma once

#include <QFont>
#include <optional>

#include "description.h"

namespace kavelo {

// Maps "宋体" and "楷体_GB2312" to the AR PL fonts that Debian ships, so the
// captions render as Chinese where the Windows faces are missing.
void install_font_substitutes();

// The default GUI font of a Chinese Windows: "宋体", 12 pixels.
QFont default_gui_font();

// A description font (face and character height in pixels); the default GUI
// font when the record gives none.
QFont description_font(const std::optional<Font>& given);

}  // namespace kavelo
