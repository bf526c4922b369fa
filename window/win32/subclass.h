// Subclassing of the system's controls without the common controls library
// (whose loading alone costs the program a noticeable part of its start-up):
// several procedures per window, the last added called first, each passing a
// message on to the one below with call_next_subclass, the lowest to the
// control's own procedure. A procedure may be removed at any time, also while
// it runs; everything is undone when the window is destroyed.
#pragma once

#include <windows.h>

namespace kavelo {

using SubclassProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// False when the window's procedure cannot be replaced. Adding a procedure
// twice leaves it where it is.
bool add_subclass(HWND hwnd, SubclassProc proc);
void remove_subclass(HWND hwnd, SubclassProc proc);

// From within a subclass procedure: the message to the procedure below it.
LRESULT call_next_subclass(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace kavelo
