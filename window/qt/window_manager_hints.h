// Hints for the X11 window manager that Qt does not give.
#pragma once

class QWidget;

namespace kavelo {

// Tells the window manager that a fixed-size top-level window offers neither
// resizing nor minimising nor maximising: Qt's Motif hints always offer
// resizing. Does nothing on platforms other than X11 (xcb).
void forbid_resizing(QWidget& top_level);

}  // namespace kavelo
