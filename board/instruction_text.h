// An 8051 instruction of the plan as its assembler spells it: sdas8051 (SDCC's,
// also inside SDCC's __asm blocks, where C's symbols carry a leading _) or A51.
#pragma once

#include <string>

#include "dialect.h"
#include "tick_plan.h"

namespace kavelo::board {

// The instruction's line without its label and line end, indented.
std::string instruction_text(const Instruction& instruction, Toolchain toolchain);

// A local label as it stands at the start of a line, with its colon.
std::string label_text(unsigned label, Toolchain toolchain);

// "0x3F" or "03FH": a byte as the assembler reads it.
std::string asm_byte(unsigned value, Toolchain toolchain);

}  // namespace kavelo::board
