// Colours and alignment of the description in Qt's terms.
#pragma once

#include <QColor>
#include <vector>

#include "description.h"
#include "system_palette.h"

namespace kavelo {

// What the window draws with (system_palette.h), decided from the colours
// of the application's palette and the description's text colours the
// windows registered.
const Palette& palette();
// Reads the application's palette again.
void refresh_palette();
// The text colours of a description about to be drawn.
void use_fixed_texts(const std::vector<Record>& records);

// The face colour: the Windows XP face colour, so that the window looks the
// same on every desktop theme and matches the XP look; the system's face
// where the system's colours take over.
QColor face_colour();

QColor to_qcolor(Rgb rgb);

Qt::Alignment horizontal_alignment(HAlign align);

}  // namespace kavelo
