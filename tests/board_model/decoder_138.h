// A 74HC138 3-to-8 decoder: with G1 high and G2A, G2B low the output named by
// C B A (A the lowest bit) goes low and the others stay high; disabled, all
// eight are high.
#pragma once

namespace kavelo::board_model {

struct Decoder138Inputs {
    bool a = false;
    bool b = false;
    bool c = false;
    bool g1 = true;
    bool g2a = false;
    bool g2b = false;
};

// Y0 .. Y7 as bits 0 .. 7, active low.
unsigned decoder_138(const Decoder138Inputs& in);

// Whether output Yk is selected (low) in `outputs`.
inline bool selected(unsigned outputs, unsigned k) { return ((outputs >> k) & 1U) == 0; }

}  // namespace kavelo::board_model
