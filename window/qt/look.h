// Colours and fonts the description leaves to the system.
#pragma once

#include <QColor>
#include <QFont>
#include <optional>

#include "description.h"

namespace kavelo {

// The system face colour: the Windows XP face colour, so that the window
// looks the same on every desktop theme and matches the XP look.
QColor face_colour();

QColor to_qcolor(Rgb rgb);

Qt::Alignment horizontal_alignment(HAlign align);

// Maps the Chinese Windows faces to the AR PL fonts that Debian ships, so
// the captions render as Chinese where "宋体" and "楷体_GB2312" are missing.
void install_font_substitutes();

// The default GUI font of a Chinese Windows: "宋体", 12 pixels.
QFont default_gui_font();

// A description font (face and character height in pixels); the default GUI
// font when the record gives none.
QFont description_font(const std::optional<FontSpec>& given);

}  // namespace kavelo
