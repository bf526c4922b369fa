/*
 * Answers questions of scale with the newest user32 function present and falls back step by step
 * where it is missing. Each lookup sits in a function-local static, so it runs on the first call
 * only and a null result is remembered too. window_dpi leans on system_dpi, which always ends in a
 * nonzero value.
 */
#include "dpi.h"

namespace kavelo {
namespace {

// A function of user32.dll by name, or nullptr on a Windows that lacks it.
template <typename Function>
Function user32_function(const char* name) {
    // GetModuleHandleW takes no reference, so there is nothing to free.
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return nullptr;
    // The documented way to reach an export that may be missing.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using EnableNonClientDpiScalingFn = BOOL(WINAPI*)(HWND);

}  // namespace

UINT system_dpi() {
    static const auto for_system = user32_function<GetDpiForSystemFn>("GetDpiForSystem");
    if (for_system != nullptr) return for_system();
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    // Without a screen DC or a usable reading the scale is 96, so callers can divide by the
    // result.
    return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}

UINT window_dpi(HWND hwnd) {
    static const auto for_window = user32_function<GetDpiForWindowFn>("GetDpiForWindow");
    // GetDpiForWindow gives 0 for an invalid handle, which falls through to the system's DPI like
    // a missing function.
    const UINT dpi = for_window != nullptr && hwnd != nullptr ? for_window(hwnd) : 0;
    return dpi != 0 ? dpi : system_dpi();
}

void adjust_window_rect(RECT& rect, DWORD style, DWORD ex_style, UINT dpi) {
    static const auto for_dpi =
        user32_function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    // A failed call takes the fallback as well. FALSE says that the window has no menu bar.
    if (for_dpi == nullptr || for_dpi(&rect, style, FALSE, ex_style, dpi) == FALSE)
        AdjustWindowRectEx(&rect, style, FALSE, ex_style);
}

void scale_frame_with_dpi(HWND hwnd) {
    static const auto enable =
        user32_function<EnableNonClientDpiScalingFn>("EnableNonClientDpiScaling");
    if (enable != nullptr) enable(hwnd);
}

}  // namespace kavelo
