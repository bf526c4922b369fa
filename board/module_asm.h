// The scan module in assembler, rendered from the plan: A51 for Keil's
// toolchain (absolute code, included into the program that uses it, as
// MCU 8051 IDE's assembler reads it too) and sdas8051 for SDCC's (relocatable
// areas and globals, linked with an SDCC main).
#pragma once

#include <string>
#include <string_view>

#include "board.h"
#include "module_c.h"
#include "tick_plan.h"
#include "timing.h"

namespace kavelo::board {

// The toolchain whose timing and comments fit a tick written in assembler:
// SDCC's C module has the same routine inline.
inline constexpr Dialect kAssemblerTick = Dialect::kSdcc;

// Where A51's module keeps the buffer and the position in data memory: above
// the register banks and the bit-addressable bytes.
inline constexpr unsigned kA51DataStart = 0x30;

// The module: what the board is and how to use the module, the buffer in
// data memory, `tables` (the caller's tables, the figures among them, written
// in text.toolchain's assembler) in the code, the buffer routines,
// display_start and display_tick; A51's timer vector last.
std::string module_asm(const Board& board, const TickPlan& plan, const Timing& timing,
                       const ModuleText& text, std::string_view tables);

}  // namespace kavelo::board
