// Linked into a Win32 program to time its start-up from outside, without
// hooks in the program itself: once a top-level window of the program's
// thread is shown and neither it nor any of its controls has anything left
// to paint, it prints "first-paint" on standard output and ends the
// program's message loop. The reader takes the time when the line arrives
// (see startup_driver.cpp).
//
// A thread of its own looks every millisecond. (A message hook installed
// before the program's entry point is never called under Wine.)
#include <windows.h>

namespace {

DWORD main_thread = 0;
bool all_painted = false;  // of the window being looked at, by the watching thread

BOOL CALLBACK child_painted(HWND child, LPARAM /*unused*/) {
    if (IsWindowVisible(child) != FALSE && GetUpdateRect(child, nullptr, FALSE) != FALSE) {
        all_painted = false;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK find_painted_window(HWND hwnd, LPARAM /*unused*/) {
    if (IsWindowVisible(hwnd) == FALSE || GetAncestor(hwnd, GA_ROOT) != hwnd) return TRUE;
    all_painted = GetUpdateRect(hwnd, nullptr, FALSE) == FALSE;
    if (all_painted) EnumChildWindows(hwnd, child_painted, 0);
    return all_painted ? FALSE : TRUE;
}

bool painted() {
    all_painted = false;
    EnumThreadWindows(main_thread, find_painted_window, 0);
    return all_painted;
}

DWORD WINAPI watch(void* /*unused*/) {
    // Painted on two looks in a row: not caught between showing and invalidating.
    int in_a_row = 0;
    while (in_a_row < 2) {
        Sleep(1);
        in_a_row = painted() ? in_a_row + 1 : 0;
    }
    static const char line[] = "first-paint\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, sizeof line - 1, &written, nullptr);
    PostThreadMessageW(main_thread, WM_QUIT, 0, 0);
    return 0;
}

// Runs before the program's entry point, on its one thread.
const bool started = [] {
    main_thread = GetCurrentThreadId();
    HANDLE thread = CreateThread(nullptr, 0, watch, nullptr, 0, nullptr);
    if (thread == nullptr) return false;
    CloseHandle(thread);
    return true;
}();

}  // namespace
