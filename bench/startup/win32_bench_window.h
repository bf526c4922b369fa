// The empty top-level window that the Win32 start-up yardsticks share: the
// main window's client size, a caption and a system menu, and its message loop.
#pragma once

#include <windows.h>

namespace kavelo::bench {

inline LRESULT CALLBACK bench_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

// Registers `class_name` and creates the window, not yet shown.
inline HWND make_bench_window(HINSTANCE instance, const wchar_t* class_name) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = bench_window_proc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = class_name;
    RegisterClassExW(&window_class);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, 719, 363};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return CreateWindowExW(0, class_name, L"Minimal", style, CW_USEDEFAULT, CW_USEDEFAULT,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                           instance, nullptr);
}

// Shows the window and runs the message loop until it is destroyed.
inline int show_and_run(HWND window, int show) {
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace kavelo::bench
