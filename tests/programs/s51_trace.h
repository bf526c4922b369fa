// Every write of a program to the ports P0 .. P3 as s51 simulates it, with
// the simulated time of each: what the board's parts are driven by.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kavelo::test {

// The output latches of P0 .. P3.
using Latches = std::array<unsigned, 4>;

struct PortWrite {
    unsigned port = 0;        // 0 .. 3: the port written (a whole byte or one bit)
    std::uint64_t clock = 0;  // crystal periods since reset, at the end of the writing instruction
    Latches latches{};        // every port's latch after the write
};

// The processor taking an interrupt: its fetch from the vector.
struct InterruptEntry {
    unsigned vector = 0;             // 0x0B timer 0, 0x1B timer 1
    std::uint64_t clock = 0;         // crystal periods since reset, as it fetches from the vector
    std::array<unsigned, 4> sfrs{};  // the registers of TraceOptions::sfrs, in their order
};

struct TraceOptions {
    std::uint64_t crystal_hz = 12000000;
    // How long to run, in crystal periods from reset.
    std::uint64_t until_clock = 12000000 / 10;
    // Record from this clock on: a breakpoint whose condition fails costs
    // s51 little, one that reports a great deal, so a late stretch of a long
    // run is cheap to see. The parts' state before it is not recorded.
    std::uint64_t from_clock = 0;
    // The level each port's pins are pulled to from outside (a pressed
    // button pulls its pin low): what an instruction reading the pins sees,
    // instead of the latch. 0xFF: nothing pulls.
    Latches pulled{0xFF, 0xFF, 0xFF, 0xFF};
    // Up to four special function registers (by address, AUXR at 0x8E, say)
    // read at each interrupt entry.
    std::vector<unsigned> sfrs;
    // For a program that goes idle: stop at the port write with this number
    // (from 1), however soon (0: run until until_clock).
    std::size_t max_writes = 0;
    unsigned counted_ports = 0xF;  // the ports whose writes count (bit k: Pk)
};

struct Trace {
    std::vector<PortWrite> writes;
    std::vector<InterruptEntry> interrupts;  // of the timers
    bool complete = false;                   // s51 ran until until_clock or max_writes
    std::string log;                         // s51's output, for a failure's message
};

// A 12-clock 8051: one machine cycle is 12 crystal periods.
inline constexpr unsigned kClocksPerCycle = 12;
// The latches at reset.
inline constexpr Latches kResetLatches{0xFF, 0xFF, 0xFF, 0xFF};

// Runs the Intel HEX image `hex_file` in s51 (under timeout) and records
// every write to the ports, byte or bit, and every entry into the timers'
// interrupt routines, until options.until_clock.
// `script_file` is a scratch file for the simulator's commands.
Trace trace_ports(const std::string& hex_file, const TraceOptions& options,
                  const std::string& script_file);

}  // namespace kavelo::test
