// A user's input, through SendInput as the system delivers it: the pointer
// moves to a screen point and the buttons and keys go down and up there.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>

namespace kavelo::test {

// True where windows can be shown: on Windows, and under Wine when the
// caller gave it a display (KAVELO_WINE_DISPLAY, see scripts/lib/wine-run.sh).
bool have_display();

// Handles the messages of this thread for `ms` milliseconds.
void pump(int ms = 30);

// While one lives, pump() and pump_until() hand the thread to a message loop
// on a fiber of its own and come back by a timer, which runs in any loop: the
// system menu's, a move with the keys, a message box's. A test then goes on
// sending input while such a loop has the thread, as a user does.
class LoopFiber {
  public:
    LoopFiber();
    ~LoopFiber();
    LoopFiber(const LoopFiber&) = delete;
    LoopFiber& operator=(const LoopFiber&) = delete;
    LoopFiber(LoopFiber&&) = delete;
    LoopFiber& operator=(LoopFiber&&) = delete;
};
// Handles messages until `done` holds, for `timeout_ms` at most; false when
// it never did.
bool pump_until(const std::function<bool()>& done, int timeout_ms = 3000);

// The pointer to `screen`, no button down.
void move_to(POINT screen);
void press(POINT screen);
void release(POINT screen);
void click(POINT screen);
void double_click(POINT screen);

// A key pressed and released, with the modifier keys held around it.
void key(WORD virtual_key, std::initializer_list<WORD> modifiers = {});

// The point `local` of `hwnd`'s client area on the screen.
POINT on_screen(HWND hwnd, POINT local);
// The middle of `hwnd`'s window on the screen.
POINT centre_of(HWND hwnd);

}  // namespace kavelo::test
