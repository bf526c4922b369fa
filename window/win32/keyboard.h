// The window's keyboard handling: before a key reaches the control that has
// the focus, the window looks at it. Esc goes to the window, which closes as
// the core says (escape_key.h), and Tab and Shift+Tab move the focus,
// whichever control has it (a multi-line edit box would otherwise take
// both). It watches every message the thread takes from its queue, so it
// holds in any message loop.
#pragma once

namespace kavelo {

// For the calling thread; calling it again does nothing.
void install_keyboard_handling();
void remove_keyboard_handling();

}  // namespace kavelo
