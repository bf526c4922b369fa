// The module's comment about its timing for a 6-clock 8051, which s51 cannot
// run: a tick of crystal / 6 / (refresh x digits) counts, as --cycle is
// described, and the reload that gives it, 65536 minus the tick plus the
// counts the timer stands still.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "run_program.h"
#include "scratch_dir.h"

namespace kavelo::board_model {
namespace {

struct CycleCase {
    std::string board;
    std::string dialect;
    unsigned digits;  // the preset's
    // The counts the routine stops the timer for: measured in s51 for the
    // assembler routine, assumed for C51's code of the C statements.
    unsigned stopped;
};

// gtest names a case by its board and dialect, not its bytes.
void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.board << " " << c.dialect; }

class SixClockComment : public testing::TestWithParam<CycleCase> {};

TEST_P(SixClockComment, CountsTheTickAtHalfTheCrystalPeriods) {
    const CycleCase& c = GetParam();
    const test::ScratchDir dir;
    const auto written = test::run_program(
        KAVELO_GEN_PATH, {"--board", c.board, "--scan", "--cycle", "6", "--dialect", c.dialect,
                          "--header", dir / "display.h", "--output", dir / "display.c"});
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string module = test::read_file(dir / "display.c");

    constexpr double kCrystal = 12e6;
    constexpr unsigned kRefresh = 100;  // the presets'
    const auto tick = static_cast<unsigned>(std::lround(kCrystal / 6 / (kRefresh * c.digits)));
    const double microseconds = tick * 6 / (kCrystal / 1e6);

    std::smatch m;
    const std::regex tick_line(
        "one count every 6 crystal periods at 12 MHz: a tick of ([0-9]+) counts \\(([0-9.]+) us\\)"
        "\\. One digit lights a tick, so the display is redrawn ([0-9.]+) times a second");
    ASSERT_TRUE(std::regex_search(module, m, tick_line)) << module.substr(0, 2000);
    EXPECT_EQ(std::stoul(m[1].str()), tick);
    EXPECT_DOUBLE_EQ(std::stod(m[2].str()), microseconds);
    EXPECT_DOUBLE_EQ(std::stod(m[3].str()), kRefresh);

    const std::regex reload_line(
        "Each tick adds 0x([0-9A-F]{4}) \\(65536 - ([0-9]+) \\+ ([0-9]+)\\) to the running count "
        "with the timer stopped for ([0-9]+) cycles");
    ASSERT_TRUE(std::regex_search(module, m, reload_line));
    EXPECT_EQ(std::stoul(m[1].str(), nullptr, 16), 65536 - tick + c.stopped);
    EXPECT_EQ(std::stoul(m[2].str()), tick);
    EXPECT_EQ(std::stoul(m[3].str()), c.stopped);
    EXPECT_EQ(std::stoul(m[4].str()), c.stopped);
}

INSTANTIATE_TEST_SUITE_P(Presets, SixClockComment,
                         testing::Values(CycleCase{"direct", "sdcc", 4, 7},
                                         CycleCase{"decoder-latch", "sdcc", 8, 7},
                                         CycleCase{"two-latch", "keil", 6, 9}),
                         [](const testing::TestParamInfo<CycleCase>& info) {
                             std::string name = info.param.board + "_" + info.param.dialect;
                             for (char& ch : name) {
                                 if (ch == '-') ch = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace kavelo::board_model
