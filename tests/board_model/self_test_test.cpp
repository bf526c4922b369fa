// kavelo-gen's --self-test proven on the board: generated, built with SDCC,
// run in s51 for a whole round of its steps, and its port writes fed to the
// model of the board's parts. What each step must light, in which order and
// for how long, comes from the documented behaviour: step 1 lights port bit
// 0 to 7 of the segments, each on every digit, about a second each; step 2
// lights every segment of select line 0 to N-1, one line at a time; then it
// starts again. The wiring says which segment and which digit that is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board.h"
#include "board_presets.h"
#include "checks.h"
#include "run_program.h"
#include "s51_trace.h"
#include "scratch_dir.h"

namespace kavelo::board_model {
namespace {

bool tools_missing() {
    for (const char* tool : {KAVELO_SDCC_PATH, KAVELO_S51_PATH, KAVELO_TIMEOUT_PATH}) {
        if (std::string(tool).empty()) return true;
    }
    return false;
}

struct SelfTestCase {
    std::string name;
    std::vector<std::string> args;  // beyond --self-test, --dialect and --output
    BoardConfig board;              // the board as it is really wired
    double crystal_mhz = 12;
    // Crystal periods a timer count, as --cycle says. s51 runs a 12-clock
    // part, whose timers count machine cycles as a 6-clock part's do: a
    // program made for one is the other's counts for counts, twice as slow.
    unsigned cycle = 12;
    // The steps seen whole: all of them and the start of the next round,
    // unless a board slow in s51 (shift595's bits take it ten times as long
    // as a port's) is seen for a few steps from `from_step` on.
    std::optional<std::size_t> steps_run = std::nullopt;
    std::size_t from_step = 0;
    // The module's timer (--timer); the wait between steps polls the other.
    unsigned timer = 0;
};

// gtest names a case by its name, not its bytes.
void PrintTo(const SelfTestCase& c, std::ostream* os) { *os << c.name; }

// The board of the documented example: a, b, c, d, e, f, g, dp on bits
// 7, 5, 3, 1, 0, 6, 4, 2 and digit 1 on line 3. The self-test is given that
// wiring too, which it must not use: it lights the bits and lines as wired.
BoardConfig scrambled_direct() {
    BoardConfig b = direct_preset();
    b.segment_bits = {7, 5, 3, 1, 0, 6, 4, 2};
    b.digit_order = {3, 2, 1, 0};
    return b;
}

std::vector<SelfTestCase> cases() {
    return {
        {.name = "direct", .args = {"--board", "direct"}, .board = direct_preset()},
        {.name = "direct_known_wiring",
         .args = {"--board", "direct", "--pins", "75310642", "--digit-order", "3210", "--flip"},
         .board = scrambled_direct()},
        {.name = "decoder_latch",
         .args = {"--board", "decoder-latch"},
         .board = decoder_latch_preset()},
        {.name = "decoder_at_11_0592_mhz",
         .args = {"--board", "decoder", "--crystal", "11.0592"},
         .board = decoder_preset(),
         .crystal_mhz = 11.0592},
        {.name = "shift595_first_bits",
         .args = {"--board", "shift595"},
         .board = shift595_preset(),
         .steps_run = 3},
        // The last bit, the first lines and the boundary between them.
        {.name = "shift595_first_lines",
         .args = {"--board", "shift595"},
         .board = shift595_preset(),
         .steps_run = 2,
         .from_step = 8},
        {.name = "direct_timer_1_first_bits",
         .args = {"--board", "direct", "--timer", "1"},
         .board = direct_preset(),
         .steps_run = 2,
         .timer = 1},
        {.name = "direct_6_clock_first_bits",
         .args = {"--board", "direct", "--cycle", "6"},
         .board = direct_preset(),
         .cycle = 6,
         .steps_run = 2},
    };
}

// What one step lights on each physical digit.
struct Step {
    std::string name;
    std::vector<unsigned> lit;
};

// Step 1's bit k lights, on every digit, the display pin wired to bit k;
// step 2's line j lights all eight segments of the digit on line j.
std::vector<Step> documented_steps(const BoardConfig& board) {
    std::vector<Step> steps;
    for (unsigned bit = 0; bit < 8; ++bit) {
        unsigned segment = 0;
        for (unsigned pin = 0; pin < 8; ++pin) {
            if (board.segment_bits[pin] == bit) segment = 1U << pin;
        }
        steps.push_back(
            {"bit " + std::to_string(bit), std::vector<unsigned>(board.digits, segment)});
    }
    for (unsigned line = 0; line < board.digits; ++line) {
        std::vector<unsigned> lit(board.digits, 0);
        for (std::size_t digit = 0; digit < board.digits; ++digit) {
            if (board.digit_order.at(digit) == line) lit[digit] = 0xFF;
        }
        steps.push_back({"line " + std::to_string(line), lit});
    }
    return steps;
}

// The step a frame belongs to: the one whose pattern every lit digit shows.
// None when all is dark; a fault when no step fits.
std::optional<std::size_t> step_of(const Frame& frame, const std::vector<Step>& steps, bool& fits) {
    fits = true;
    bool dark = true;
    for (const unsigned segments : frame.lit) dark = dark && segments == 0;
    if (dark) return std::nullopt;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        bool all = true;
        for (std::size_t digit = 0; digit < frame.lit.size(); ++digit) {
            const unsigned lit = frame.lit[digit];
            all = all && (lit == 0 || lit == steps[s].lit[digit]);
        }
        if (all) return s;
    }
    fits = false;
    return std::nullopt;
}

// A run of writes that show one step: from the first to the first of the next.
struct Span {
    std::size_t step = 0;
    std::size_t first = 0;  // write index
    std::size_t end = 0;    // write index past the span
};

// Every digit meant to light in the span lights again within a redraw and
// a half (the scan reaches it once each redraw): none misses a redraw.
std::string redraw_fault(const Trace& trace, const std::vector<Frame>& shown, const Span& span,
                         const Step& step, double redraw_cycles) {
    const double most = 1.5 * redraw_cycles * kClocksPerCycle;
    // The step ends somewhere after its last lit frame, as the buffer changes.
    std::size_t last_lit = span.first;
    for (std::size_t k = span.first; k < span.end; ++k) {
        for (const unsigned segments : shown[k].lit) {
            if (segments != 0) last_lit = k;
        }
    }
    for (std::size_t digit = 0; digit < step.lit.size(); ++digit) {
        if (step.lit[digit] == 0) continue;
        std::uint64_t since = trace.writes[span.first].clock;
        bool was_lit = false;
        for (std::size_t k = span.first; k < span.end; ++k) {
            const bool lit = shown[k].lit[digit] != 0;
            if (lit && !was_lit) {
                if (static_cast<double>(trace.writes[k].clock - since) > most) {
                    return write_text(trace, k) + ": digit " + std::to_string(digit) +
                           " missed a redraw in step " + step.name;
                }
                since = trace.writes[k].clock;
            }
            was_lit = lit;
        }
        if (static_cast<double>(trace.writes[last_lit].clock - since) > most) {
            return "digit " + std::to_string(digit) + " dark at the end of step " + step.name;
        }
    }
    return "";
}

class SelfTest : public testing::TestWithParam<SelfTestCase> {};

TEST_P(SelfTest, LightsEachBitThenEachLineForASecond) {
    if (tools_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    const SelfTestCase& c = GetParam();
    const test::ScratchDir dir;
    std::vector<std::string> args = {"--self-test", "--dialect", "sdcc", "--output",
                                     dir / "selftest.c"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto written = test::run_program(KAVELO_GEN_PATH, args);
    ASSERT_EQ(written.status, 0) << written.err;
    const auto built = test::run_program(
        KAVELO_SDCC_PATH, {"-mmcs51", dir / "selftest.c", "-o", dir / "selftest.ihx"});
    ASSERT_EQ(built.status, 0) << built.out << built.err;

    const auto steps = documented_steps(c.board);
    const double second = c.crystal_mhz * 1e6 / c.cycle;  // timer counts
    const double redraw = second / 100;                   // the presets' 100 Hz
    TraceOptions options;
    options.crystal_hz = static_cast<std::uint64_t>(std::llround(c.crystal_mhz * 1e6));
    // From half a second before the first step seen (step k starts about k
    // seconds after reset) to half a second into the one after the last.
    const std::size_t run = c.steps_run.value_or(steps.size());
    const auto at_second = [&](double seconds) {
        return static_cast<std::uint64_t>(kClocksPerCycle * second * seconds);
    };
    const auto first = static_cast<double>(c.from_step);
    options.from_clock = c.from_step == 0 ? 0 : at_second(first - 0.5);
    options.until_clock = at_second(first + static_cast<double>(run) + 0.5);
    const Trace trace = trace_ports(dir / "selftest.ihx", options, dir / "script");
    ASSERT_TRUE(trace.complete) << trace.log.substr(0, 4000);
    ASSERT_FALSE(trace.interrupts.empty());
    const auto shown = frames(c.board, trace);

    // From the first tick on (from a redraw into the trace, when it starts
    // late: until then the parts hold what was not recorded), each frame
    // shows one step's pattern or nothing.
    const std::uint64_t settled =
        c.from_step == 0
            ? trace.interrupts.front().clock
            : options.from_clock + static_cast<std::uint64_t>(kClocksPerCycle * redraw);
    std::size_t from = 0;
    while (from < shown.size() && trace.writes[from].clock < settled) ++from;
    std::vector<Span> spans;
    for (std::size_t k = from; k < shown.size(); ++k) {
        bool fits = true;
        const auto step = step_of(shown[k], steps, fits);
        ASSERT_TRUE(fits) << write_text(trace, k) << ": a pattern of no step";
        if (!step) continue;
        if (spans.empty() || spans.back().step != *step) {
            if (!spans.empty()) spans.back().end = k;
            spans.push_back({*step, k, shown.size()});
        }
    }
    EXPECT_EQ(part_fault(trace, shown, burst_starts(trace, static_cast<std::uint64_t>(redraw) / 16),
                         from),
              "");

    // The module's tick is the one of the board's refresh rate, on average
    // (an interrupt's latency moves each by a few cycles).
    const auto ticks = interrupt_intervals(trace, c.timer == 0 ? 0x0B : 0x1B);
    ASSERT_FALSE(ticks.empty());
    EXPECT_TRUE(interrupt_intervals(trace, c.timer == 0 ? 0x1B : 0x0B).empty());
    double sum = 0;
    for (const auto tick : ticks) sum += static_cast<double>(tick);
    EXPECT_NEAR(sum / static_cast<double>(ticks.size()), redraw / c.board.digits, 1.0);

    // The steps in the documented order, then the first again; a late
    // trace starts in the step before the first seen whole.
    const std::size_t seen = c.from_step == 0 ? 0 : 1;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        ASSERT_EQ(spans[s].step, (c.from_step - seen + s) % steps.size()) << "span " << s;
    }
    // Each step's digits in every redraw, and about a second from its start
    // to the next's, by the crystal.
    for (std::size_t s = seen; s < seen + run && s + 1 < spans.size(); ++s) {
        const Step& step = steps[spans[s].step];
        EXPECT_EQ(redraw_fault(trace, shown, spans[s], step, redraw), "");
        const auto cycles = static_cast<double>(trace.writes[spans[s + 1].first].clock -
                                                trace.writes[spans[s].first].clock) /
                            kClocksPerCycle;
        EXPECT_NEAR(cycles / second, 1.0, 0.02) << "step " << step.name;
    }
    EXPECT_GE(spans.size(), seen + run + 1) << "steps seen";
}

INSTANTIATE_TEST_SUITE_P(Boards, SelfTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<SelfTestCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace kavelo::board_model
