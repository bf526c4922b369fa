// The top-level window class of the back end and its private messages, the
// ways in which the keyboard handling and the controls reach a window.
#pragma once

#include <windows.h>

namespace kavelo {

inline constexpr const wchar_t* kTopLevelClass = L"KaveloWindow";

// Tab pressed in the window: wParam 1 for Shift+Tab, lParam the key's target.
// Returns 1 when the window has taken the key.
inline constexpr UINT kTabKey = WM_APP + 1;
// Esc pressed in the window: wParam the modifiers held (kEscape*), lParam the
// key's target. Returns 1 when the window has taken the key (and closes).
inline constexpr UINT kEscapeKey = WM_APP + 2;
inline constexpr WPARAM kEscapeCtrl = 1;
inline constexpr WPARAM kEscapeAlt = 2;
inline constexpr WPARAM kEscapeWindowsKey = 4;
// Posted by a combo box when the user has chosen an item: wParam the control.
inline constexpr UINT kListItemChosen = WM_APP + 3;
// Posted by a combo box when its list has closed: wParam the control.
inline constexpr UINT kListClosed = WM_APP + 4;

// The window of our class that `hwnd` is or belongs to, or nullptr.
HWND our_top_level(HWND hwnd);

// The program's top-level windows are counted as they are created and
// destroyed; the destruction of the last one while the message loop runs
// posts the quit message with code 0.
void top_level_created();
void top_level_destroyed();

}  // namespace kavelo
