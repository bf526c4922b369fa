// Timer 0 in mode 1 (16 bits, reloaded by the interrupt routine) on a
// 12-clock 8051: one machine cycle is 12 periods of the crystal.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace kavelo::cli {

struct TimerTick {
    unsigned cycles = 0;  // machine cycles a tick
    unsigned reload = 0;  // TH0:TL0, 65536 - cycles
};

// Why timer 0 cannot give a tick: none asked for, or one too long for its 16
// bits or too short for the interrupt routine.
struct TimerFault {
    enum class Kind { kZero, kTooLong, kTooShort };
    Kind kind = Kind::kZero;
    std::uint64_t cycles = 0;  // machine cycles the tick would take
};

// The fewest machine cycles a tick may take: the interrupt routine itself
// takes some 40, and the main program needs the rest.
inline constexpr unsigned kFewestTickCycles = 100;

// The tick that redraws `digits` digits `refresh_hz` times a second, one digit
// a tick, rounded to the nearest machine cycle; or why the timer cannot give it.
std::variant<TimerTick, TimerFault> timer0_tick(std::uint64_t crystal_hz, unsigned refresh_hz,
                                                unsigned digits);

// The crystal frequency in MHz as typed ("12", "11.0592").
std::string megahertz(std::uint64_t crystal_hz);

}  // namespace kavelo::cli
