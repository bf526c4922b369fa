// Group boxes and shape boxes hold controls of their own, but the controls
// report to their parent: their notifications and colour requests are passed
// on to the top-level window, which knows every control.
#pragma once

#include <windows.h>

namespace kavelo {

// True, with the top-level window's answer in `result`, when `message` is one
// that a child sends to its parent (WM_COMMAND, WM_CTLCOLOR...).
bool forward_to_top_level(HWND container, UINT message, WPARAM wparam, LPARAM lparam,
                          LRESULT& result);

}  // namespace kavelo
