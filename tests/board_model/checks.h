// What a proof asks of a run: the frames the board showed after each write
// of the trace, held against what the program was to show. Each check
// returns an empty string when it holds, else the first fault, with the
// write where it happened.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board.h"
#include "s51_trace.h"
#include "viewer.h"

namespace kavelo::board_model {

// The index of the first write of each burst of writes: a burst ends where
// the next write comes more than `gap_cycles` machine cycles later. With a
// gap of half a tick, burst 0 is the start-up and each later one a tick.
std::vector<std::size_t> burst_starts(const Trace& trace, std::uint64_t gap_cycles);

// From write `from` on, every digit is dark or lights exactly its own
// pattern `intended` (physical digit order): never another digit's, nor a
// mix, nor part of it.
std::string ghost_fault(const Trace& trace, const std::vector<Frame>& frames,
                        const std::vector<unsigned>& intended, std::size_t from);

// From write `from` on, the viewer sees `expected`: the segments each
// physical digit lit, together, make that row, and each digit that shows
// something lit at least `redraws` separate times.
std::string text_fault(const std::vector<Frame>& frames, const SeenRow& expected,
                       Orientation orientation, std::size_t from, std::size_t redraws);

// From write `from` to the last, each digit that has something to show
// (`intended`, physical order) is lit for at least `share` of an even
// share of the time: no digit is left dim.
std::string dim_fault(const Trace& trace, const std::vector<Frame>& frames,
                      const std::vector<unsigned>& intended, std::size_t from, double share);

// From write `from` on, the pins outside `display` (bit set = the display's)
// keep the levels `levels` the main program set.
std::string foreign_pin_fault(const Trace& trace, std::size_t from,
                              const std::array<unsigned, 4>& display, const Latches& levels);

// From write `from` on, the decoder of decoder-latch selects no output that
// drives something else (LEDs, buzzer, relay), and rests on the idle output
// at the end of each burst; no shift register's clock races its data.
std::string part_fault(const Trace& trace, const std::vector<Frame>& frames,
                       const std::vector<std::size_t>& bursts, std::size_t from);

// The machine cycles from the first write of each tick (bursts 1 on) to
// the next's.
std::vector<std::uint64_t> tick_intervals(const Trace& trace,
                                          const std::vector<std::size_t>& bursts);

// The machine cycles from each entry into the interrupt routine at `vector`
// to the next: the ticks as the timer makes them.
std::vector<std::uint64_t> interrupt_intervals(const Trace& trace, unsigned vector);

// "write 12 (P2 at cycle 3456): P0..P3 = FF 3F FE FF".
std::string write_text(const Trace& trace, std::size_t index);

}  // namespace kavelo::board_model
