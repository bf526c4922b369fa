// The boards the buffer routines are tried on and, for each, calls of the
// routines with the digits the buffer must then hold. The expected bytes are
// worked out from the reference glyphs and the board's wiring, never from
// the writer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "buffer_routines.h"
#include "reference_codes.h"

namespace kavelo::test {

// The 8051's long is 32 bits wide, whatever the host's is.
inline constexpr long kLongMin = -2147483647L - 1;
inline constexpr long kLongMax = 2147483647L;

// Where display_text's string lives in a C program: SDCC passes each as a
// generic pointer of its own kind.
enum class Memory { kCode, kData, kPdata, kXdata };

struct Call {
    enum class Routine { kPut, kCode, kDp, kClear, kNumber, kText };
    Routine routine = Routine::kClear;
    long value = 0;       // display_number's value; the digit of put, code and dp
    unsigned second = 0;  // decimals; the index, the byte or on
    std::string text;     // display_text's characters
    Memory memory = Memory::kCode;
};

Call put(long digit, unsigned index);
Call code(long digit, unsigned byte);
Call dp(long digit, unsigned on);
Call clear();
Call number(long value, unsigned decimals);
Call text(const std::string& characters, Memory memory = Memory::kCode);

// What each digit shows, digit 1 first: "" blank, a character ("5", "H",
// "-") as the reference glyph draws it, with "." after it for its point lit,
// "." alone a blank with its point, "#A5" a raw port byte.
using Digits = std::vector<std::string>;

struct Case {
    std::vector<Call> calls;
    Digits shown;  // after the last call
};

struct Board {
    std::string name;
    unsigned digits = 4;
    std::string pins;  // the port bit of a .. dp, as --pins takes it
    bool anode = false;
    bool point_on_next = false;
    std::vector<Case> cases;
};

std::vector<Board> boards();

// The routines' plan for the board: the arrays named as the test programs
// declare them (display_buffer, duan_yin, display_figures, display_ascii).
board::BufferRoutinesPlan plan_of(const Board& board);

// The port byte of a segment code (a = bit 0 .. dp = bit 7) on the board.
unsigned port_byte(const Board& board, unsigned segment_code);

// The segment code the text table gives character c (0x20 .. 0x7E): its
// reference glyph, or a code of no glyph for the characters without one.
unsigned ascii_segments(char c);

// The calls as C writes them, for a failure's message.
std::string describe(const std::vector<Call>& calls);

// The bytes the buffer holds after each case, case after case.
std::vector<unsigned> expected_bytes(const Board& board);

// The arrays of the module as port bytes: the 16 standard characters, the
// figures 0 .. 9 and the minus sign, and the text table of 0x20 .. 0x7E.
std::vector<unsigned> table_bytes(const Board& board);
std::vector<unsigned> figure_bytes(const Board& board);
std::vector<unsigned> ascii_bytes(const Board& board);

}  // namespace kavelo::test
