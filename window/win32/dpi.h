// The screen's scale. The core and the description count in pixels of a
// 96-DPI screen; the back end multiplies by the window's DPI on the way out
// and divides on the way in. The DPI functions of newer Windows are looked up
// at run time, so that the program still starts on Windows 7.
#pragma once

#include <windows.h>

namespace kavelo {

inline constexpr UINT kBaseDpi = 96;

// A length of the 96-DPI description at `dpi`, and back, rounded to the
// nearest pixel. At 96 both give the value itself; above 96 the way back is
// exact for every value that came out of scaled().
[[nodiscard]] inline int scaled(int length, UINT dpi) {
    return dpi == kBaseDpi ? length : MulDiv(length, static_cast<int>(dpi), kBaseDpi);
}
[[nodiscard]] inline int unscaled(int length, UINT dpi) {
    return dpi == kBaseDpi || dpi == 0 ? length : MulDiv(length, kBaseDpi, static_cast<int>(dpi));
}

// The DPI of the system (of the primary screen for a program that is not
// aware of each monitor's).
[[nodiscard]] UINT system_dpi();
// The DPI the window is shown at: GetDpiForWindow where the system has it,
// else the system's.
[[nodiscard]] UINT window_dpi(HWND hwnd);
// AdjustWindowRectExForDpi where the system has it, else AdjustWindowRectEx
// (whose frame is that of the system DPI).
void adjust_window_rect(RECT& rect, DWORD style, DWORD ex_style, UINT dpi);
// Lets Windows 10 (1607) scale the caption and frame of a window of a
// program aware of each monitor's DPI (version 1); call on WM_NCCREATE.
void scale_frame_with_dpi(HWND hwnd);

}  // namespace kavelo
