// kavelo-gen's scan module proven on each board: generated, built with SDCC,
// run in s51, and its port writes fed to the model of the board's parts.
// What each digit must show comes from the table's text (proof_cases.h)
// and the reference glyphs, never from the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "board.h"
#include "checks.h"
#include "proof_cases.h"
#include "run_program.h"
#include "s51_trace.h"
#include "scratch_dir.h"
#include "viewer.h"

namespace kavelo::board_model {
namespace {

// The levels the main program gives the ports, where the display leaves
// them free; P2.5 is high.
constexpr Latches kForeignLevels{0xFF, 0xA5, 0xA5, 0x5A};

bool board_known() {
    static const bool known = test::run_program(KAVELO_GEN_PATH, {"--board", "list"}).status == 0;
    return known;
}

// Whether kavelo-gen writes the module in sdas8051's assembler too.
bool assembler_known() {
    static const bool known = [] {
        const test::ScratchDir dir;
        return test::run_program(
                   KAVELO_GEN_PATH,
                   {"--scan", "--board", "direct", "--dialect", "sdcc", "--format", "asm",
                    "--header", dir / "display.h", "--output", dir / "display.asm"})
                   .status == 0;
    }();
    return known;
}

bool tools_missing() {
    for (const char* tool :
         {KAVELO_SDCC_PATH, KAVELO_SDAS8051_PATH, KAVELO_S51_PATH, KAVELO_TIMEOUT_PATH}) {
        if (std::string(tool).empty()) return true;
    }
    return false;
}

std::string main_program(const Case& c) {
    std::string text =
        "#include <8051.h>\n#include \"display.h\"\n\nvolatile unsigned char busy;\n\n"
        "void main(void)\n{\n";
    if (c.foreign) {
        const auto display = display_pins(c.board);
        for (unsigned port = 0; port < 4; ++port) {
            if (display[port] == 0xFF) continue;
            text += "    P" + std::to_string(port) + " = " + std::to_string(kForeignLevels[port]) +
                    ";\n";
        }
    }
    // The loop's MUL and DIV make the interrupt's latency vary.
    text += "    display_start();\n" + c.show.calls +
            "    for (;;) {\n        busy = busy * 3 / 7 + 1;\n    }\n}\n";
    return text;
}

// Pulled low from outside: every pin outside the display that the main
// program sets high, so that a module reading the pins instead of the
// latch writes them back low.
Latches pulled_pins(const Case& c) {
    Latches pulled = kResetLatches;
    if (!c.foreign) return pulled;
    const auto display = display_pins(c.board);
    for (unsigned port = 0; port < 4; ++port) {
        pulled[port] = ~(kForeignLevels[port] & ~display[port]) & 0xFFU;
    }
    return pulled;
}

constexpr std::size_t kRedraws = 3;

bool uses_timer_1(const Args& args) {
    const auto at = std::find(args.begin(), args.end(), "--timer");
    return at != args.end() && at + 1 != args.end() && at[1] == "1";
}

// Writes kavelo-gen's --demo program and builds it into main.ihx.
testing::AssertionResult build_demo(const Case& c, const test::ScratchDir& dir) {
    Args args = {"--dialect", "sdcc", "--output", dir / "demo.c"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto written = test::run_program(KAVELO_GEN_PATH, args);
    if (written.status != 0) return testing::AssertionFailure() << "kavelo-gen: " << written.err;
    const auto built =
        test::run_program(KAVELO_SDCC_PATH, {"-mmcs51", dir / "demo.c", "-o", dir / "main.ihx"});
    if (built.status != 0) return testing::AssertionFailure() << "demo: " << built.out << built.err;
    return testing::AssertionSuccess();
}

// Writes the module, as C or as sdas8051 assembler, and builds it with the
// main program into main.ihx.
testing::AssertionResult build(const Case& c, bool assembler, const test::ScratchDir& dir) {
    if (c.demo) return build_demo(c, dir);
    const std::string module = dir / (assembler ? "display.asm" : "display.c");
    Args args = {"--scan", "--dialect", "sdcc", "--header", dir / "display.h", "--output", module};
    if (assembler) args.insert(args.end(), {"--format", "asm"});
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto written = test::run_program(KAVELO_GEN_PATH, args);
    if (written.status != 0) return testing::AssertionFailure() << "kavelo-gen: " << written.err;
    test::write_file(dir / "main.c", main_program(c));
    const auto compiled =
        assembler
            ? test::run_program(KAVELO_SDAS8051_PATH, {"-plosgff", dir / "display.rel", module})
            : test::run_program(KAVELO_SDCC_PATH, {"-mmcs51", "-c", module, "-o", dir / ""});
    if (compiled.status != 0) {
        return testing::AssertionFailure() << "module: " << compiled.out << compiled.err;
    }
    const auto linked = test::run_program(
        KAVELO_SDCC_PATH, {"-mmcs51", dir / "main.c", dir / "display.rel", "-o", dir / "main.ihx"});
    if (linked.status != 0) return testing::AssertionFailure() << "main: " << linked.err;
    return testing::AssertionSuccess();
}

void prove(const Case& c, bool assembler) {
    test::ScratchDir dir;
    ASSERT_TRUE(build(c, assembler, dir));

    const double tick = c.crystal_mhz * 1e6 / kClocksPerCycle / (c.refresh * c.board.digits);
    const auto tick_cycles = static_cast<std::uint64_t>(std::lround(tick));
    TraceOptions options;
    options.crystal_hz = static_cast<std::uint64_t>(std::llround(c.crystal_mhz * 1e6));
    // Start-up, two redraws to settle (the main program's calls take time),
    // then the redraws checked.
    options.until_clock = kClocksPerCycle * (30000 + tick_cycles * c.board.digits * (kRedraws + 3));
    options.pulled = pulled_pins(c);
    const Trace trace = trace_ports(dir / "main.ihx", options, dir / "script");
    ASSERT_TRUE(trace.complete) << trace.log.substr(0, 4000);
    const auto bursts = burst_starts(trace, tick_cycles / 2);
    const std::size_t settled_burst = 1 + 2 * c.board.digits;
    ASSERT_GT(bursts.size(), settled_burst + kRedraws * c.board.digits)
        << "too few ticks: " << bursts.size();
    const auto shown = frames(c.board, trace);

    // Dark once display_start is done, and from then on no ghost.
    const std::size_t started = bursts[1] - 1;
    EXPECT_EQ(shown[started].lit, std::vector<unsigned>(c.board.digits, 0))
        << write_text(trace, started);
    const SeenRow expected = text_row(c.show.text, c.board.digits);
    EXPECT_EQ(ghost_fault(trace, shown, physical_pattern(expected, c.view), started), "");
    EXPECT_EQ(text_fault(shown, expected, c.view, bursts[settled_burst], kRedraws), "");
    EXPECT_EQ(
        dim_fault(trace, shown, physical_pattern(expected, c.view), bursts[settled_burst], 0.8),
        "");
    EXPECT_EQ(part_fault(trace, shown, bursts, started), "");
    if (c.foreign) {
        EXPECT_EQ(foreign_pin_fault(trace, started, display_pins(c.board), kForeignLevels), "");
    }
    // The reload is exact only in the module of a kavelo-gen that knows --board.
    if (!board_known()) return;
    // The timer's interrupt, and no other timer's.
    const bool timer_1 = uses_timer_1(c.args);
    const unsigned vector = timer_1 ? 0x1B : 0x0B;
    const auto entries = interrupt_intervals(trace, vector);
    EXPECT_GE(entries.size(), kRedraws * c.board.digits);
    EXPECT_TRUE(interrupt_intervals(trace, timer_1 ? 0x0B : 0x1B).empty());
    // An interrupt waits 3 to 9 cycles, as the instruction under way (up to
    // the 4 cycles of MUL and DIV in the main loop) allows, so one tick may
    // be a few cycles long or short; the exact reload keeps that from adding
    // up, over the ticks as the timer makes them and as the display sees
    // them (from each tick's first write to the next's).
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (std::abs(static_cast<double>(entries[k]) - tick) <= 6) continue;
        ADD_FAILURE() << "tick " << k << " takes " << entries[k] << " cycles, not " << tick;
        break;
    }
    for (const auto& intervals : {entries, tick_intervals(trace, bursts)}) {
        const double sum = std::accumulate(intervals.begin(), intervals.end(), 0.0);
        const double mean = sum / static_cast<double>(intervals.size());
        EXPECT_LE(std::abs(mean - tick), 1.0)
            << "the ticks average " << mean << " cycles, not " << tick;
    }
}

class Proof : public testing::TestWithParam<Case> {};

TEST_P(Proof, ShowsItsTextInTheSimulator) {
    if (tools_missing()) GTEST_SKIP() << "sdcc, sdas8051, s51 (sdcc-ucsim) or timeout is missing";
    const Case& c = GetParam();
    if (c.needs_board && !board_known()) GTEST_SKIP() << "kavelo-gen knows no --board yet";
    {
        SCOPED_TRACE("C module");
        prove(c, false);
    }
    if (assembler_known() && !c.demo) {
        SCOPED_TRACE("assembler module");
        prove(c, true);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, Proof, testing::ValuesIn(all_cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace kavelo::board_model
