// The buffer routines built into an 8051 program with each toolchain, and
// the bytes the program writes to P1 when s51 runs it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "buffer_cases.h"
#include "scratch_dir.h"

namespace kavelo::test {

struct Build {
    bool ok = false;
    std::string log;    // what the tools said, for a failure's message
    std::string image;  // the Intel HEX file
};

// The C routines `routines` after the board's arrays as one module, compiled
// by SDCC with `options` (which must draw no word from SDCC: `quiet` is
// false otherwise), linked with the C program `main`.
Build build_c(const ScratchDir& dir, const Board& board, const std::string& routines,
              const std::vector<std::string>& options, const std::string& main, bool& quiet);

// The sdas8051 routines `routines`, assembled, linked with the board's arrays
// and the C program `main` (SDCC, small model).
Build build_sdas(const ScratchDir& dir, const Board& board, const std::string& routines,
                 const std::string& main);

// The A51 program `program` assembled by MCU 8051 IDE's assembler.
Build build_a51(const ScratchDir& dir, const std::string& program);

// The first `count` bytes the image writes to P1 in s51.
std::vector<unsigned> p1_writes(const ScratchDir& dir, const std::string& image, std::size_t count,
                                std::string& log);

// Checks `written` (the bytes of p1_writes) case by case against the board's
// expected bytes.
void expect_cases(const Board& board, const std::vector<unsigned>& written, const std::string& log);

// Whether SDCC and s51, or sdas8051, or MCU 8051 IDE's assembler are missing.
bool sdcc_missing();
bool sdas_missing();
bool a51_missing();

}  // namespace kavelo::test
