// The display designer's life: start-up, the message loop and the shut-down,
// as program.h has it for the main program.
#pragma once

#include "display_handlers.h"

namespace kavelo {

// The designer's state, from start-up to the end of the program.
DisplayDesigner& display_designer();

// Brings up the window system, shows the designer's window with its handlers
// and runs the message loop until the window is closed. Returns 0.
int display_program_start();

}  // namespace kavelo
