// The handlers of the display designer's window (display_window.json), by
// the names its events bind.
#pragma once

#include "window.h"

namespace kavelo {

HandlerTable display_handlers();

}  // namespace kavelo
