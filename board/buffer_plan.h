// What the buffer routines need to know of a board, shared by the C and the
// assembler modules.
#pragma once

#include <vector>

#include "board.h"
#include "buffer_routines.h"

namespace kavelo::board {

BufferRoutinesPlan buffer_routines_plan(const Board& board);

// The bytes of the figures table (0 .. 9, then the minus sign) in the board's
// wiring and polarity, as display_number copies them.
std::vector<unsigned> figure_bytes(const Board& board);

}  // namespace kavelo::board
