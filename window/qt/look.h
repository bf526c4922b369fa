// Colours and alignment of the description in Qt's terms.
#pragma once

#include <QColor>

#include "description.h"

namespace kavelo {

// The system face colour: the Windows XP face colour, so that the window
// looks the same on every desktop theme and matches the XP look.
QColor face_colour();

QColor to_qcolor(Rgb rgb);

Qt::Alignment horizontal_alignment(HAlign align);

}  // namespace kavelo
