// The module's routines that fill the buffer of segment bytes the timer
// routine shows: one entry of the table, a raw code, the point, a blank
// display, a number and a text. They know nothing of the wiring beyond the
// bytes below, so every board shares them.
//
// The text uses the module's arrays by their names and defines nothing else
// the module may name: C adds display_work[4] and display_tenth() (static);
// assembler adds the labels display_number_tenth and display_xxx_... of each
// routine, and in sdas8051 the global _display_xxx_PARM_2 bytes (in DSEG).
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
// with a text table, display_text, as C89 that Keil C51 and SDCC both
// compile (the same text for both: it names no memory type; the arrays are
// the module's). The second parameter of display_code is named `segments`:
// `code` is a keyword of C51, so the header must not name it so either.
std::string buffer_routines_c(const BufferRoutinesPlan& plan, Dialect toolchain);

// The same routines in the toolchain's assembler, to paste into code memory.
// The buffer must be in internal RAM (the routines reach it with @R0), the
// tables in code memory.
// - sdas8051 (kSdcc): SDCC's calling convention for a caller in the small
//   model (the default): the first parameter in DPL, a long in DPL/DPH/B/A,
//   the text as a generic pointer in DPL/DPH/B; the second parameter in
//   _display_xxx_PARM_2, one shared byte of DSEG. The text opens with .globl
//   lines for the arrays and its own .area lines (DSEG, then CSEG).
// - A51 (kKeil): Keil C51's registers: digit in R7, the second char in R5,
//   display_number's value in R4..R7 (R4 highest) with decimals in R3,
//   display_text's string in code memory at DPTR. Labels in uppercase (A51
//   folds case: LCALL display_number calls DISPLAY_NUMBER); no segment
//   directive, so the text goes wherever the module's code is.
// Both work in whichever register bank is selected and may change A, B, DPTR,
// R0..R7 and the flags (each routine's comment lists what it uses).
std::string buffer_routines_asm(const BufferRoutinesPlan& plan, Dialect toolchain);

}  // namespace kavelo::board
