// A generated module built with SDCC beside a main program and run in s51:
// the four ports after every write to the ports asked for, and the simulated
// time of each stop.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "run_program.h"

namespace kavelo::test {

struct Snapshot {
    std::array<unsigned, 4> ports{};  // P0 .. P3
    std::uint64_t clocks = 0;         // crystal clocks since reset
};

// Runs `hex_file` in s51 at `crystal_hz` and stops `count` times: at each
// write to one of `ports` (0 .. 3), a byte or a bit, or, with `code_break` set, at that code
// address instead. At each stop every port is dumped, with the time.
std::vector<Snapshot> trace(const std::string& hex_file, const std::vector<unsigned>& ports,
                            std::size_t count, const std::string& script_file, std::string& log,
                            std::uint64_t crystal_hz = 12000000, int code_break = -1,
                            const std::vector<unsigned>& sfrs_to_dump = {});

// The value of SFR `address` at each stop, dumped with `sfrs_to_dump`.
unsigned dumped_sfr(const std::string& log, unsigned address, std::size_t stop);

// Builds `module_c` (a .c file) and `main_c` into `hex_file` with SDCC,
// extra flags such as --std-c89 for both; "" when it built, else the log.
std::string build_sdcc(const std::string& module_c, const std::string& main_c,
                       const std::string& hex_file, const std::vector<std::string>& flags = {});

}  // namespace kavelo::test
