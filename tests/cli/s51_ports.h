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

}  // namespace kavelo::test
