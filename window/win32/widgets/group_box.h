// A group box that holds controls: the system's BS_GROUPBOX frame over the
// face colour, passing its controls' notifications on to the top-level window.
#pragma once

#include <windows.h>

#include "description.h"

namespace kavelo {

// Creates the group box, hidden; nullptr on failure.
HWND create_group_box(HWND parent, const Record& record, HINSTANCE instance);

}  // namespace kavelo
