// A board's wiring as data: which parts sit between the processor's ports
// and the display, and on which pins. Each field is one option of
// kavelo-gen's command line, read as the board's own description.
#pragma once

#include <array>
#include <vector>

#include "digit_driver.h"

namespace kavelo::board_model {

enum class Wiring { direct, decoder, two_latch, decoder_latch, shift595, decoder_enable };

struct PortPin {
    unsigned port = 0;  // 0 .. 3
    unsigned bit = 0;   // 0 .. 7
};

struct BoardConfig {
    Wiring wiring = Wiring::direct;
    Common common = Common::cathode;
    unsigned digits = 4;
    // The bit (of the segment port, latch or shift register) wired to each
    // display pin a, b, c, d, e, f, g, dp.
    std::array<unsigned, 8> segment_bits{0, 1, 2, 3, 4, 5, 6, 7};
    // The segment port, or the data bus of the latches.
    unsigned segment_port = 0;
    // direct: the pin of each select line; decoder wirings: A, B, C.
    std::vector<PortPin> digit_pins{{2, 0}, {2, 1}, {2, 2}, {2, 3}};
    DigitDriver driver = DigitDriver::wire;
    // The select line of each digit of the display, left to right on the
    // part itself: a decoder output Yk, bit k of the digit latch or digit
    // byte, or the k-th of digit_pins.
    std::vector<unsigned> digit_order{0, 1, 2, 3};
    // two-latch: the pins of the segment latch's and the digit latch's LE.
    PortPin segment_le{2, 6};
    PortPin digit_le{2, 7};
    // decoder-latch: the decoder outputs that enable the segment latch and
    // the digit latch, and the one that drives nothing that matters.
    unsigned segment_output = 7;
    unsigned digit_output = 6;
    unsigned idle_output = 0;
    // decoder-enable: the pins on G1, G2A and G2B, as many as the board has;
    // the others are tied to their enabling level.
    std::vector<PortPin> enable_pins;
    // shift595: SER, SRCLK, RCLK; whether the segment byte, shifted first,
    // ends in the far register (else the digit byte does).
    PortPin data_pin{1, 0};
    PortPin shift_pin{1, 1};
    PortPin latch_pin{1, 2};
    bool segments_first = true;
};

// The pins of each port that the display's wiring uses (bit set = used).
std::array<unsigned, 4> display_pins(const BoardConfig& config);

}  // namespace kavelo::board_model
