// The module's routines that fill the buffer of segment bytes the timer
// routine shows: one entry of the table, a raw code, the point, a blank
// display, a number and a text. They know nothing of the wiring beyond the
// bytes below, so every board shares them.
#pragma once

#include <cstddef>
#include <string>

#include "dialect.h"

namespace kavelo::board {

struct BufferRoutinesPlan {
    unsigned digits = 4;         // 1 .. 8
    unsigned blank = 0x00;       // the byte that lights nothing
    unsigned dp_mask = 0x80;     // the bit of the point in a segment byte
    bool lit_high = true;        // a segment lights with its bit at 1 (common cathode)
    bool point_on_next = false;  // flipped or mirrored: the point after digit i is digit i+1's dp
    std::string buffer = "display_buffer";
    // The table of display_put and its length.
    std::string table = "duan_yin";
    std::size_t table_length = 16;
    // 11 segment bytes in the board's wiring: 0 .. 9, then the minus sign.
    std::string figures = "display_figures";
    // The text table of 95 bytes for 0x20 .. 0x7E, or "" for none (no display_text).
    std::string ascii;
};

// display_put, display_code, display_dp, display_clear, display_number and,
// with a text table, display_text, as C for the toolchain's compiler.
std::string buffer_routines_c(const BufferRoutinesPlan& plan, Toolchain toolchain);

// The same routines in the toolchain's assembler (A51 or sdas8051).
std::string buffer_routines_asm(const BufferRoutinesPlan& plan, Toolchain toolchain);

}  // namespace kavelo::board
