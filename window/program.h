// The program's life: start-up, the message loop and the normal shut-down.
#pragma once

#include "segment_codes.h"

namespace kavelo {

// The engine's state, from start-up (empty) to program_exit.
SegmentCodes& program_codes();

// Brings up the window system, registers program_exit, shows the main window
// and runs the message loop until the window is closed. Returns 0.
int program_start();

// The exit routine: releases cathode_bits and anode_bits.
void program_exit();

}  // namespace kavelo
