// SDCC's 8051 simulator s51 running a program that writes table entries to
// the ports P1 and P2, and the values it wrote.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "run_program.h"

namespace kavelo::test {

struct Ports {
    std::vector<unsigned> p1;
    std::vector<unsigned> p2;
};

// Runs the Intel HEX image `hex_file` in s51 (under timeout) through `count`
// writes of P1, each followed by a write of P2, and dumps each port after
// every write. `script_file` is a scratch file for the simulator's commands.
ProgramResult run_s51(const std::string& hex_file, std::size_t count,
                      const std::string& script_file);

// The values that the dumps in s51's output show, in order.
Ports dumped_ports(const std::string& output);

// The ports P0 .. P3 by number.
struct PortState {
    unsigned segments = 0;
    unsigned digits = 0;
};

// Runs `hex_file` in s51 (under timeout) through `count` writes to either of
// the ports `segment_port` and `digit_port` (0 .. 3), and reads both after
// every write, in order.
std::vector<PortState> port_states(const std::string& hex_file, unsigned segment_port,
                                   unsigned digit_port, std::size_t count,
                                   const std::string& script_file, std::string& log);

// Runs `hex_file` in s51 (under timeout) through `count` writes to the port
// `port` (0 .. 3) and reads it after each, in order; the writes to other
// ports (a start-up's paging of P2, say) pass unseen.
std::vector<unsigned> port_writes(const std::string& hex_file, unsigned port, std::size_t count,
                                  const std::string& script_file, std::string& log);

}  // namespace kavelo::test
