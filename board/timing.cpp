/*
 * Turns a board's crystal, refresh rate and digit count into the timer reload for one digit's
 * tick. tick_timing takes the routine's length from tick_cost, refuses a tick that the 16-bit
 * timer cannot count or that the routine would crowd, and derives the reported figures from the
 * rounded count, not from the rate asked for. megahertz and tenths turn figures into text with
 * integer arithmetic alone.
 */
#include "timing.h"

#include <algorithm>

namespace kavelo::board {
namespace {

constexpr std::uint64_t kTimerRange = 65536;
constexpr std::uint64_t kHzPerMhz = 1000000;
constexpr std::uint64_t kFlickerHz = 60;

std::uint64_t rounded(std::uint64_t numerator, std::uint64_t denominator) {
    return (numerator + denominator / 2) / denominator;
}

}  // namespace

unsigned stopped_counts(Dialect toolchain) {
    // SDCC: six instructions of one cycle between CLR TRx and SETB TRx, and
    // SETB's own. C51: MOV TLx,R7 takes two.
    constexpr unsigned kSdcc = 7;
    constexpr unsigned kKeil = 9;
    return toolchain == Dialect::kSdcc ? kSdcc : kKeil;
}

std::variant<Timing, TimingFault> tick_timing(const Board& board, const TickPlan& plan,
                                              Dialect toolchain) {
    const std::uint64_t ticks_a_second = std::uint64_t{board.refresh_hz} * board.digits;
    const std::uint64_t divisor = std::uint64_t{board.cycle} * ticks_a_second;
    if (divisor == 0) return TimingFault{TimingFault::Kind::kZero, 0, 0};
    // With 12 MHz, 12 clocks a cycle, 100 redraws and 4 digits: 12000000 / 4800 = 2500 counts.
    const std::uint64_t counts = rounded(board.crystal_hz, divisor);
    const unsigned cost = tick_cost(plan);
    // The routine may take at most half the time, and the main program
    // needs some whatever the routine.
    const unsigned fewest = std::max(kFewestTickCounts, 2 * cost);
    if (counts > kTimerRange) {
        return TimingFault{TimingFault::Kind::kTooLong, counts, fewest};
    }
    // A crystal of 0 Hz gives 0 counts and ends here, so the divisions by it below have a nonzero
    // divisor.
    if (counts < fewest) return TimingFault{TimingFault::Kind::kTooShort, counts, fewest};

    Timing timing;
    timing.counts = static_cast<unsigned>(counts);
    timing.first_reload = static_cast<unsigned>(kTimerRange - counts);
    timing.stopped = stopped_counts(toolchain);
    // At most 9 is added back and counts is at least 100, so the sum fits 16 bits: 2500 counts on
    // SDCC give 63043.
    timing.reload = static_cast<unsigned>(kTimerRange - counts + timing.stopped);
    timing.cost = cost;
    const std::uint64_t clocks_a_tick = counts * board.cycle;
    timing.tenths_us = rounded(clocks_a_tick * kHzPerMhz * 10, board.crystal_hz);
    const std::uint64_t clocks_a_redraw = clocks_a_tick * board.digits;
    timing.tenths_hz = rounded(board.crystal_hz * 10, clocks_a_redraw);
    timing.cpu_tenths_percent = rounded(std::uint64_t{cost} * 1000, counts);
    timing.flickers = board.crystal_hz < kFlickerHz * clocks_a_redraw;
    return timing;
}

std::string megahertz(std::uint64_t crystal_hz) {
    std::string text = std::to_string(crystal_hz / kHzPerMhz);
    // Adding a million keeps the fraction's leading zeros: 11059200 leaves 59200, then 1059200,
    // then "059200", trimmed to 11.0592.
    std::string fraction = std::to_string(kHzPerMhz + crystal_hz % kHzPerMhz).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::string tenths(std::uint64_t value) {
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

}  // namespace kavelo::board
