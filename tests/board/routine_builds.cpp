/*
 * Writes generated sources into a scratch directory, turns them into an 8051 image with the
 * toolchain, and judges the bytes that image sends to P1. A build function gathers the tools'
 * output in the log and sets ok only when its steps succeed; p1_writes then runs the image and
 * expect_cases cuts the bytes into cases. Check ok before using the image, since build_sdas and
 * build_a51 fill in its path even after a failed step.
 */
#include "routine_builds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "run_program.h"
#include "s51_ports.h"
#include "test_programs.h"

namespace kavelo::test {
namespace {

// Runs a tool; false, with what it said in `log`, when it fails.
bool step(const std::string& tool, const std::vector<std::string>& args, std::string& log) {
    // The output is appended, not assigned, so one log carries the words of several steps in the
    // order they ran.
    const ProgramResult result = run_program(tool, args);
    log += result.out + result.err;
    return result.status == 0;
}

bool missing(const char* path) { return std::string(path).empty(); }

std::string hex_list(const std::vector<unsigned>& bytes) {
    std::ostringstream text;
    // The width lasts for one insertion only, so it is set again for each byte: {6, 255} gives "
    // 06 ff".
    for (const unsigned byte : bytes) {
        text << ' ' << std::hex << std::setw(2) << std::setfill('0') << byte;
    }
    return text.str();
}

}  // namespace

void expect_cases(const Board& board, const std::vector<unsigned>& written,
                  const std::string& log) {
    const std::vector<unsigned> expected = expected_bytes(board);
    // Slicing below relies on this size check. ASSERT_EQ returns from the function on failure,
    // which is why the function must return void.
    ASSERT_EQ(written.size(), expected.size()) << log;
    for (std::size_t k = 0; k < board.cases.size(); ++k) {
        // A case owns one byte per digit: on 4 digits, case 2 takes bytes 8 to 11, with `to` at
        // 12.
        const auto from = static_cast<std::ptrdiff_t>(k * board.digits);
        const auto to = from + static_cast<std::ptrdiff_t>(board.digits);
        const std::vector<unsigned> shown(written.begin() + from, written.begin() + to);
        const std::vector<unsigned> wanted(expected.begin() + from, expected.begin() + to);
        EXPECT_EQ(hex_list(shown), hex_list(wanted)) << describe(board.cases[k].calls);
    }
}

bool sdcc_missing() {
    return missing(KAVELO_SDCC_PATH) || missing(KAVELO_S51_PATH) || missing(KAVELO_TIMEOUT_PATH);
}
// This route needs SDCC as well, because the arrays and main are still C and SDCC does the
// linking.
bool sdas_missing() { return sdcc_missing() || missing(KAVELO_SDAS8051_PATH); }
bool a51_missing() {
    return missing(KAVELO_MCU8051IDE_PATH) || missing(KAVELO_S51_PATH) ||
           missing(KAVELO_TIMEOUT_PATH);
}

Build build_c(const ScratchDir& dir, const Board& board, const std::string& routines,
              const std::vector<std::string>& options, const std::string& main, bool& quiet) {
    Build build;
    write_file(dir / "module.c", c_arrays(board) + routines);
    write_file(dir / "main.c", main);
    std::vector<std::string> module = {"-mmcs51"};
    module.insert(module.end(), options.begin(), options.end());
    // Copied before the -c arguments go in, so the module and the main program share the same
    // options. A memory model such as --model-large must be the same on both sides of the link.
    std::vector<std::string> program = module;
    module.insert(module.end(), {"-c", dir / "module.c", "-o", dir / "module.rel"});
    const ProgramResult compiled = run_program(KAVELO_SDCC_PATH, module);
    build.log = compiled.out + compiled.err;
    quiet = compiled.out.empty() && compiled.err.empty();
    if (compiled.status != 0) return build;
    program.insert(program.end(), {dir / "main.c", dir / "module.rel", "-o", dir / "main.ihx"});
    build.ok = step(KAVELO_SDCC_PATH, program, build.log);
    build.image = dir / "main.ihx";
    return build;
}

Build build_sdas(const ScratchDir& dir, const Board& board, const std::string& routines,
                 const std::string& main) {
    Build build;
    write_file(dir / "routines.asm", routines);
    write_file(dir / "arrays.c", c_arrays(board));
    write_file(dir / "main.c", main);
    // The && chain stops at the first failing tool, so the log ends with the words of the step
    // that failed.
    build.ok = step(KAVELO_SDAS8051_PATH, {"-plosgff", dir / "routines.rel", dir / "routines.asm"},
                    build.log) &&
               step(KAVELO_SDCC_PATH, {"-mmcs51", "-c", dir / "arrays.c", "-o", dir / "arrays.rel"},
                    build.log) &&
               step(KAVELO_SDCC_PATH,
                    {"-mmcs51", dir / "main.c", dir / "arrays.rel", dir / "routines.rel", "-o",
                     dir / "main.ihx"},
                    build.log);
    build.image = dir / "main.ihx";
    return build;
}

Build build_a51(const ScratchDir& dir, const std::string& program) {
    Build build;
    write_file(dir / "program.asm", program);
    // No output name is passed: the image is looked for as program.hex beside the source. The one
    // text holds main, tables and routines, so there is no link step.
    build.ok = step(KAVELO_MCU8051IDE_PATH,
                    {"--nocolor", "--comp-quiet", "--no-sim", "--no-bin", "--no-lst", "--assemble",
                     dir / "program.asm"},
                    build.log);
    build.image = dir / "program.hex";
    return build;
}

std::vector<unsigned> p1_writes(const ScratchDir& dir, const std::string& image, std::size_t count,
                                std::string& log) {
    return port_writes(image, 1, count, dir / "script", log);
}

}  // namespace kavelo::test
