// Linked into a Win32 program to time its start-up from outside, without
// hooks in the program itself: once the first top-level window has painted
// and no paint of any of its windows is pending any more, it prints
// "first-paint" on standard output and ends the message loop. The reader
// takes the time when the line arrives (see startup_driver.cpp).
//
// The thread's timer messages come only when no paint is pending, so a timer
// set at the first paint of a top-level window fires once the whole window,
// its controls too, has been drawn (or 10 ms later, the shortest timer).
#include <windows.h>

namespace {

HHOOK hook = nullptr;
bool seen = false;

void CALLBACK report(HWND /*hwnd*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    KillTimer(nullptr, id);
    static const char line[] = "first-paint\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, sizeof line - 1, &written, nullptr);
    PostQuitMessage(0);
}

LRESULT CALLBACK look_at_message(int code, WPARAM removed, LPARAM lparam) {
    if (code == HC_ACTION && removed == PM_REMOVE && !seen) {
        const auto* msg = reinterpret_cast<const MSG*>(lparam);
        if (msg->message == WM_PAINT && msg->hwnd != nullptr &&
            GetAncestor(msg->hwnd, GA_ROOT) == msg->hwnd) {
            seen = true;
            SetTimer(nullptr, 0, 0, report);
        }
    }
    return CallNextHookEx(hook, code, removed, lparam);
}

// Runs before the program's entry point, on its one thread.
const bool installed = [] {
    hook = SetWindowsHookExW(WH_GETMESSAGE, look_at_message, nullptr, GetCurrentThreadId());
    return hook != nullptr;
}();

}  // namespace
