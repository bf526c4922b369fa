#include "timer_reload.h"

namespace kavelo::cli {
namespace {

constexpr std::uint64_t kClocksPerCycle = 12;
constexpr std::uint64_t kTimerRange = 65536;

std::string counted(std::uint64_t n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

}  // namespace

std::variant<TimerTick, std::string> timer0_tick(std::uint64_t crystal_hz, unsigned refresh_hz,
                                                 unsigned digits) {
    const std::uint64_t ticks_per_second = std::uint64_t{refresh_hz} * digits;
    const std::uint64_t divisor = kClocksPerCycle * ticks_per_second;
    if (divisor == 0) return std::string("the refresh rate and the digits must be above 0");
    const std::uint64_t cycles = (crystal_hz + divisor / 2) / divisor;
    const std::string rate = std::to_string(refresh_hz) + " Hz over " + counted(digits, "digit") +
                             " (" + counted(ticks_per_second, "tick") + " a second) at " +
                             megahertz(crystal_hz) + " MHz";
    if (cycles > kTimerRange) {
        return rate + ": a tick would take " + std::to_string(cycles) +
               " machine cycles; timer 0 counts at most 65536";
    }
    if (cycles < kFewestTickCycles) {
        return rate + ": a tick would take " + std::to_string(cycles) +
               " machine cycles; the interrupt routine needs at least " +
               std::to_string(kFewestTickCycles);
    }
    return TimerTick{static_cast<unsigned>(cycles), static_cast<unsigned>(kTimerRange - cycles)};
}

std::string megahertz(std::uint64_t crystal_hz) {
    constexpr std::uint64_t kHzPerMhz = 1000000;
    std::string text = std::to_string(crystal_hz / kHzPerMhz);
    std::string fraction = std::to_string(kHzPerMhz + crystal_hz % kHzPerMhz).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

}  // namespace kavelo::cli
