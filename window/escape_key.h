// What Esc does in a window, decided once for every back end: the back end
// reports the press and where it landed, and closes the window when told.
#pragma once

namespace kavelo {

// An Esc press as the back end saw it. Shift does not matter.
struct EscapePress {
    bool esc_closes = false;  // the window record's setting
    // Ctrl, Alt or the system key held: a shortcut of the platform's.
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool box_up = false;       // a message box is up: the box takes the key
    bool list_open = false;    // an open drop-down list takes it to close itself
    bool system_loop = false;  // the system's menu or move/size loop runs and takes it
};

enum class EscapeAnswer {
    pass_on,       // the key goes on to whatever it was meant for
    close_window,  // the window closes as by its close button; no control sees the key
};

EscapeAnswer escape_pressed(const EscapePress& press);

}  // namespace kavelo
