// The window classes of the back end's own controls.
#pragma once

#include <windows.h>

namespace kavelo {

// Registers a class with an arrow cursor and the given procedure and class
// styles; a class registered already counts as success.
bool register_window_class(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                           UINT style = 0);

}  // namespace kavelo
