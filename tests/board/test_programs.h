// The 8051 programs that try the buffer routines: each makes a case's calls,
// then writes the buffer to P1 a digit at a time, digit 1 first, where s51
// reads it; so the writes of P1 are the bytes of expected_bytes().
#pragma once

#include <string>

#include "buffer_cases.h"

namespace kavelo::test {

// The module's arrays for the board in SDCC's C: the buffer, duan_yin,
// display_figures and display_ascii. `code` is the storage class of the
// tables ("__code", or Keil's "code").
std::string c_arrays(const Board& board, const std::string& code = "__code");

// An SDCC main program of the cases that declares the routines and the
// buffer as a module's header would.
std::string c_main(const Board& board);

// A whole A51 program of the cases: the arrays, main, and `routines` (the
// routines under test) after it.
std::string a51_program(const Board& board, const std::string& routines);

// The calls whose cost is measured, one case each.
struct Timed {
    std::string routine;
    Call call;
};

// Programs that time each call with timer 0 (counting machine cycles), after
// a first timing of no call: each writes TL0 then TH0 to P1.
std::string c_timing_main(const Board& board, const std::vector<Timed>& calls);
std::string a51_timing_program(const Board& board, const std::vector<Timed>& calls,
                               const std::string& routines);

}  // namespace kavelo::test
