// The board as a whole: its parts composed as the wiring says, driven by the
// processor's port latches one write after another.
#pragma once

#include <vector>

#include "board_config.h"
#include "latch_573.h"
#include "s51_trace.h"
#include "shift_595.h"

namespace kavelo::board_model {

// The simulator's trace of the ports, shared with the other program tests.
using test::InterruptEntry;
using test::kClocksPerCycle;
using test::kResetLatches;
using test::Latches;
using test::PortWrite;
using test::Trace;
using test::trace_ports;
using test::TraceOptions;

// What the board does after one write.
struct Frame {
    // The segments each digit lights (a = bit 0 .. dp = bit 7), digit 0 the
    // leftmost on the part itself.
    std::vector<unsigned> lit;
    // decoder-latch: the decoder outputs selected that drive neither latch
    // nor the idle output (bit k = Yk), i.e. the LEDs, buzzer or relay.
    unsigned stray_outputs = 0;
    // decoder-latch: whether the decoder rests on the idle output.
    bool idle = true;
    // shift595: a clock edge came with a change of SER, or both clocks rose
    // in one write, since the start.
    bool raced = false;
};

class Board {
  public:
    // The board at power-up, its pins at the reset levels.
    explicit Board(BoardConfig config);

    Frame drive(const Latches& latches);

  private:
    // The levels of the select lines (bit k = line k) and of the segment
    // source's bits, for the latches after a write.
    struct Lines {
        unsigned select = 0;
        unsigned segments = 0;
    };
    Lines lines(const Latches& latches, Frame& frame);

    BoardConfig config_;
    Latch573 segment_latch_;
    Latch573 digit_latch_;
    Shift595Chain chain_{2};
};

// The board driven by each write of `trace` in turn: the frame after each.
std::vector<Frame> frames(const BoardConfig& config, const Trace& trace);

}  // namespace kavelo::board_model
