// The black high-contrast scheme as an application palette, and how legible
// a control reads on the window as drawn: for the dark scheme's tests of
// both windows.
#pragma once

#include <QImage>
#include <QPalette>

#include "window.h"

class QWidget;

namespace kavelo::test {

// White on black with a cyan highlight and green grey text, as Windows' black
// high-contrast scheme has them.
QPalette black_scheme();

// What the window shows of a control, as the user sees it (transparent
// labels over what is beneath them), in device pixels.
QImage shot_of(const Window& window, const QWidget* control);

struct Legibility {
    double contrast = 1;  // of the ink that stands out most, on the background
    // Pixels that stand out from the background: the strokes of smoothed
    // text, thin ones reaching the full contrast only at their middle.
    int ink = 0;
};

// The background is the colour most pixels have; the text's strokes are the
// pixels that differ from it most.
Legibility legibility(const QImage& image);

}  // namespace kavelo::test
