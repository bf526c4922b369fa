// The window classes of the back end's own controls.
#pragma once

#include <windows.h>

#include "message_params.h"

namespace kavelo {

// Registers a class with an arrow cursor and the given procedure and class
// styles; a class registered already counts as success.
bool register_window_class(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                           UINT style = 0);

// The object behind a window of one of these classes: CreateWindowExW's
// creation parameter, kept in the window's user data from WM_NCCREATE on.
// nullptr for the messages before WM_NCCREATE and once the owner has
// cleared the user data.
template <typename Owner>
Owner* window_owner(HWND hwnd, UINT message, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(from_param<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        return owner;
    }
    return from_param<Owner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace kavelo
