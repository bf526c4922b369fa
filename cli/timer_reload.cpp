/*
 * Works out in integers how long timer 0 must count for a given redraw rate, and formats the
 * crystal frequency for people to read.
 */
#include "timer_reload.h"

namespace kavelo::cli {
namespace {

constexpr std::uint64_t kClocksPerCycle = 12;
constexpr std::uint64_t kTimerRange = 65536;

}  // namespace

std::variant<TimerTick, TimerFault> timer0_tick(std::uint64_t crystal_hz, unsigned refresh_hz,
                                                unsigned digits) {
    const std::uint64_t ticks_per_second = std::uint64_t{refresh_hz} * digits;
    const std::uint64_t divisor = kClocksPerCycle * ticks_per_second;
    // Comes before the division, which a refresh rate or digit count of zero would break.
    if (divisor == 0) return TimerFault{TimerFault::Kind::kZero, 0};
    // Half the divisor is added to round to nearest: 12 MHz, 60 Hz and 4 digits give 12001440 /
    // 2880 = 4167.
    const std::uint64_t cycles = (crystal_hz + divisor / 2) / divisor;
    // Exactly 65536 cycles still fits, with a reload of 0.
    if (cycles > kTimerRange) return TimerFault{TimerFault::Kind::kTooLong, cycles};
    if (cycles < kFewestTickCycles) return TimerFault{TimerFault::Kind::kTooShort, cycles};
    return TimerTick{static_cast<unsigned>(cycles), static_cast<unsigned>(kTimerRange - cycles)};
}

std::string megahertz(std::uint64_t crystal_hz) {
    constexpr std::uint64_t kHzPerMhz = 1000000;
    std::string text = std::to_string(crystal_hz / kHzPerMhz);
    // The added million keeps leading zeros: 11059200 leaves 59200, then "059200", then "0592".
    std::string fraction = std::to_string(kHzPerMhz + crystal_hz % kHzPerMhz).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

}  // namespace kavelo::cli
