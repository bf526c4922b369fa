// The timer's tick for a board: the exact reload, what the routine costs, and
// why a rate cannot be given.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "board.h"
#include "dialect.h"
#include "tick_plan.h"

namespace kavelo::board {

// The counts the timer misses while it stands still in kAddReload (from
// CLR TRx to SETB TRx), which the reload adds back so that the tick stays
// exact: counted on SDCC's assembler (measured in s51), assumed for the code
// C51 makes of the C statements.
unsigned stopped_counts(Dialect toolchain);

// The fewest counts a tick may take whatever the routine: the main program
// needs some time of its own.
inline constexpr unsigned kFewestTickCounts = 100;

struct Timing {
    unsigned counts = 0;        // timer counts (machine cycles) a tick
    unsigned stopped = 0;       // the counts the timer stands still at each tick
    unsigned reload = 0;        // 65536 - counts + stopped: added at each tick
    unsigned first_reload = 0;  // 65536 - counts: loaded at start-up
    unsigned cost = 0;          // the routine's machine cycles, longest path
    // Redraws a second and the share of the CPU, in tenths.
    std::uint64_t tenths_hz = 0;
    std::uint64_t tenths_us = 0;  // the tick in microseconds
    std::uint64_t cpu_tenths_percent = 0;
    bool flickers = false;  // under 60 redraws a second
};

struct TimingFault {
    enum class Kind { kZero, kTooLong, kTooShort };
    Kind kind = Kind::kZero;
    std::uint64_t counts = 0;  // the counts the tick would take
    unsigned fewest = 0;       // kTooShort: the fewest the routine allows
};

// The tick for `board` and the routine of `plan`: counts = crystal / cycle /
// (refresh x digits), rounded; or why the timer cannot give it.
std::variant<Timing, TimingFault> tick_timing(const Board& board, const TickPlan& plan,
                                              Dialect toolchain);

// The crystal frequency in MHz as typed ("12", "11.0592").
std::string megahertz(std::uint64_t crystal_hz);

// Tenths as "12.3".
std::string tenths(std::uint64_t value);

}  // namespace kavelo::board
