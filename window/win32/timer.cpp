// The window's one timer: a system timer on the top-level window. The system
// posts no WM_TIMER while one is still waiting in the queue, so a tick due
// while the program is busy is dropped, never queued up.
#include <windows.h>

#include "win32_window.h"

namespace kavelo {

void Win32Window::start_timer(int milliseconds) {
    HWND top = hwnd(0);
    if (top == nullptr) return;
    // The same id again replaces the interval and starts it anew.
    SetTimer(top, kTimerId, static_cast<UINT>(milliseconds), nullptr);
    timer_running_ = true;
}

void Win32Window::stop_timer() {
    if (HWND top = hwnd(0); top != nullptr && timer_running_) KillTimer(top, kTimerId);
    // A tick already in the queue is not raised once stopped.
    timer_running_ = false;
}

void Win32Window::timer_tick(UINT_PTR id) {
    if (id == kTimerId && timer_running_) events_.raise(0, 1);
}

}  // namespace kavelo
