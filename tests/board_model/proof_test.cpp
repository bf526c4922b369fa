// kavelo-gen's scan module proven on each board: generated, built with SDCC,
// run in s51, and its port writes fed to the model of the board's parts.
// What each digit must show comes from this table's text and the reference
// glyphs, never from the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board.h"
#include "checks.h"
#include "reference_codes.h"
#include "run_program.h"
#include "s51_trace.h"
#include "scratch_dir.h"
#include "viewer.h"

namespace kavelo::board_model {
namespace {

using Args = std::vector<std::string>;

// What the main program does once the display is started, and what the
// viewer must then read.
struct Show {
    std::string calls;
    std::string text;
};

struct Case {
    std::string name;
    Args args;          // kavelo-gen's options, beyond the files and --dialect
    BoardConfig board;  // the board those options describe
    Orientation view;
    double crystal_mhz;  // with the refresh rate and the digits: the tick
    unsigned refresh;
    Show show;
    // The main program sets the pins outside the display and some are
    // pulled low from outside (a pressed button): they must keep the latch
    // level the program set.
    bool foreign = false;
    // Uses an option or function only a kavelo-gen that knows --board has.
    bool needs_board = true;
    // The program is kavelo-gen's own --demo (in args), main included.
    bool demo = false;
};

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

// Builds the module in `dialect`'s form (C, or sdas8051 assembler) with the
// main program; the image's path, or a failure.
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

std::string puts_of(const std::vector<unsigned>& indices) {
    std::string calls;
    for (std::size_t d = 0; d < indices.size(); ++d) {
        calls +=
            "    display_put(" + std::to_string(d) + ", " + std::to_string(indices[d]) + ");\n";
    }
    return calls;
}

// The segment bytes of `text` written straight into display_buffer as the
// port takes them on `board`, digit 1 (leftmost as seen) first, each the
// shape its physical digit must light: what the tick alone must show.
Show buffer_show(const BoardConfig& board, std::string_view text, Orientation view) {
    const auto physical = physical_pattern(text_row(text, board.digits), view);
    const bool reversed = view.flip != view.mirror;
    const reference::Wiring wiring = board.segment_bits;
    Show show{"", std::string(text)};
    for (std::size_t d = 0; d < physical.size(); ++d) {
        const unsigned segments = physical[reversed ? physical.size() - 1 - d : d];
        const unsigned code = board.common == Common::cathode
                                  ? reference::cathode_code(wiring, segments)
                                  : reference::anode_code(wiring, segments);
        show.calls +=
            "    display_buffer[" + std::to_string(d) + "] = " + std::to_string(code) + ";\n";
    }
    return show;
}

// The boards, wired as BOARD.md's presets describe them.
BoardConfig direct_preset() {
    BoardConfig b;
    b.wiring = Wiring::direct;
    b.common = Common::anode;
    b.digits = 4;
    b.digit_pins = {{2, 0}, {2, 1}, {2, 2}, {2, 3}};
    b.driver = DigitDriver::pnp;
    b.digit_order = {0, 1, 2, 3};
    return b;
}

BoardConfig decoder_preset() {
    BoardConfig b;
    b.wiring = Wiring::decoder;
    b.common = Common::cathode;
    b.digits = 8;
    b.digit_pins = {{2, 2}, {2, 3}, {2, 4}};
    b.digit_order = {7, 6, 5, 4, 3, 2, 1, 0};
    return b;
}

BoardConfig two_latch_preset() {
    BoardConfig b;
    b.wiring = Wiring::two_latch;
    b.common = Common::cathode;
    b.digits = 6;
    b.digit_order = {0, 1, 2, 3, 4, 5};
    b.segment_le = {2, 6};
    b.digit_le = {2, 7};
    return b;
}

BoardConfig decoder_latch_preset() {
    BoardConfig b;
    b.wiring = Wiring::decoder_latch;
    b.common = Common::anode;
    b.digits = 8;
    b.digit_pins = {{2, 5}, {2, 6}, {2, 7}};
    b.driver = DigitDriver::npn;
    b.digit_order = {0, 1, 2, 3, 4, 5, 6, 7};
    return b;
}

BoardConfig shift595_preset() {
    BoardConfig b;
    b.wiring = Wiring::shift595;
    b.common = Common::anode;
    b.digits = 8;
    b.driver = DigitDriver::npn;
    b.digit_order = {0, 1, 2, 3, 4, 5, 6, 7};
    return b;
}

BoardConfig decoder_enable_preset() {
    BoardConfig b;
    b.wiring = Wiring::decoder_enable;
    b.common = Common::anode;
    b.digits = 6;
    b.digit_pins = {{2, 0}, {2, 1}, {2, 2}};
    b.enable_pins = {{2, 3}, {2, 4}};  // G1, G2A
    b.driver = DigitDriver::pnp;
    b.digit_order = {0, 1, 2, 3, 4, 5};
    return b;
}

template <typename Change>
BoardConfig changed(BoardConfig b, Change change) {
    change(b);
    return b;
}

const std::array<unsigned, 8> kScrambled{5, 3, 1, 7, 2, 0, 6, 4};  // --pins 53172064

std::vector<Case> cases() {
    const Show minus_five{"    display_number(-5, 0);\n", "  -5"};
    const Show two_places{"    display_number(1234, 2);\n", "12.34"};
    const Show hello{"    display_text(\"HELLO\");\n", "HELLO"};
    return {
        // The wirings kavelo-gen has always had, with display_put only.
        {"direct_cathode",
         {"--digits", "4", "--only", "cathode"},
         changed(direct_preset(),
                 [](BoardConfig& b) {
                     b.common = Common::cathode;
                     b.driver = DigitDriver::wire;
                 }),
         {},
         12,
         100,
         {puts_of({1, 2, 3, 4}), "1234"},
         false,
         false},
        {"direct_anode_scrambled",
         {"--digits", "3", "--only", "anode", "--segment-port", "P1", "--digit-port", "P3",
          "--digit-pins", "467", "--pins", "53172064", "--crystal", "11.0592", "--refresh", "200"},
         changed(direct_preset(),
                 [](BoardConfig& b) {
                     b.digits = 3;
                     b.segment_port = 1;
                     b.segment_bits = kScrambled;
                     b.digit_pins = {{3, 4}, {3, 6}, {3, 7}};
                     b.digit_order = {0, 1, 2};
                 }),
         {},
         11.0592,
         200,
         {puts_of({10, 11, 12}), "Abc"},
         false,
         false},
        {"direct_digits_on_high",
         {"--digits", "2", "--only", "cathode", "--digit-on", "high", "--digit-pins", "70",
          "--segment-port", "P2", "--digit-port", "P0"},
         changed(direct_preset(),
                 [](BoardConfig& b) {
                     b.common = Common::cathode;
                     b.digits = 2;
                     b.segment_port = 2;
                     b.digit_pins = {{0, 7}, {0, 0}};
                     b.driver = DigitDriver::npn;
                     b.digit_order = {0, 1};
                 }),
         {},
         12,
         100,
         {puts_of({14, 15}), "EF"},
         false,
         false},
        {"decoder_cathode",
         {"--digits", "8", "--only", "cathode", "--digit-select", "decoder", "--digit-pins", "234"},
         changed(decoder_preset(),
                 [](BoardConfig& b) { b.digit_order = {0, 1, 2, 3, 4, 5, 6, 7}; }),
         {},
         12,
         100,
         {puts_of({8, 7, 6, 5, 4, 3, 2, 1}), "87654321"},
         false,
         false},
        {"decoder_anode_scrambled",
         {"--digits", "3", "--only", "anode", "--segment-port", "P1", "--digit-port", "P3",
          "--digit-select", "decoder", "--digit-pins", "456", "--pins", "53172064", "--crystal",
          "11.0592", "--refresh", "200"},
         changed(decoder_preset(),
                 [](BoardConfig& b) {
                     b.common = Common::anode;
                     b.digits = 3;
                     b.segment_port = 1;
                     b.segment_bits = kScrambled;
                     b.digit_pins = {{3, 4}, {3, 5}, {3, 6}};
                     b.driver = DigitDriver::pnp;
                     b.digit_order = {0, 1, 2};
                 }),
         {},
         11.0592,
         200,
         {puts_of({0, 9, 13}), "09d"},
         false,
         false},

        // Each preset as it comes.
        {"preset_direct", {"--board", "direct"}, direct_preset(), {}, 12, 100, minus_five},
        {"preset_decoder",
         {"--board", "decoder"},
         decoder_preset(),
         {},
         12,
         100,
         {two_places.calls, "    12.34"}},
        {"preset_two_latch",
         {"--board", "two-latch", "--ascii"},
         two_latch_preset(),
         {},
         12,
         100,
         hello},
        {"preset_decoder_latch",
         {"--board", "decoder-latch"},
         decoder_latch_preset(),
         {},
         12,
         100,
         {"    display_number(-120, 1);\n", "    -12.0"}},
        {"preset_shift595",
         {"--board", "shift595", "--ascii"},
         shift595_preset(),
         {},
         12,
         100,
         hello},
        {"preset_decoder_enable",
         {"--board", "decoder-enable"},
         decoder_enable_preset(),
         {},
         12,
         100,
         {minus_five.calls, "    -5"}},

        // Each preset changed by one option or more.
        {"direct_11_0592_MHz",
         {"--board", "direct", "--crystal", "11.0592"},
         direct_preset(),
         {},
         11.0592,
         100,
         two_places},
        {"two_latch_common_anode_60_Hz",
         {"--board", "two-latch", "--common", "anode", "--digits", "4", "--refresh", "60",
          "--crystal", "11.0592"},
         changed(two_latch_preset(),
                 [](BoardConfig& b) {
                     b.common = Common::anode;
                     b.digits = 4;
                     b.driver = DigitDriver::pnp;
                     b.digit_order = {0, 1, 2, 3};
                 }),
         {},
         11.0592,
         60,
         two_places},
        {"decoder_enable_digit_order",
         {"--board", "decoder-enable", "--digit-order", "203145"},
         changed(decoder_enable_preset(),
                 [](BoardConfig& b) { b.digit_order = {2, 0, 3, 1, 4, 5}; }),
         {},
         12,
         100,
         {"    display_number(123456, 0);\n", "123456"}},
        {"direct_flip",
         {"--board", "direct", "--flip"},
         direct_preset(),
         {.flip = true},
         12,
         100,
         two_places},
        {"decoder_mirror",
         {"--board", "decoder", "--mirror"},
         decoder_preset(),
         {.mirror = true},
         12,
         100,
         {two_places.calls, "    12.34"}},
        {"shift595_timer_1_digits_first",
         {"--board", "shift595", "--timer", "1", "--first-byte", "digits", "--shift-pins",
          "P3.5,P3.6,P3.7"},
         changed(shift595_preset(),
                 [](BoardConfig& b) {
                     b.segments_first = false;
                     b.data_pin = {3, 5};
                     b.shift_pin = {3, 6};
                     b.latch_pin = {3, 7};
                 }),
         {},
         12,
         100,
         {"    display_number(-1234567, 0);\n", "-1234567"}},
        {"decoder_latch_other_outputs",
         {"--board", "decoder-latch", "--latch-enable", "Y5,Y4", "--idle-output", "Y3",
          "--digit-on", "low", "--digits", "4"},
         changed(decoder_latch_preset(),
                 [](BoardConfig& b) {
                     b.segment_output = 5;
                     b.digit_output = 4;
                     b.idle_output = 3;
                     b.driver = DigitDriver::pnp;
                     b.digits = 4;
                     b.digit_order = {0, 1, 2, 3};
                 }),
         {},
         12,
         100,
         minus_five},
        {"direct_holds_other_pins",
         {"--board", "direct"},
         direct_preset(),
         {},
         12,
         100,
         minus_five,
         true},
        {"decoder_latch_holds_other_pins",
         {"--board", "decoder-latch"},
         decoder_latch_preset(),
         {},
         12,
         100,
         {"    display_number(7, 0);\n", "       7"},
         true},
        {"two_latch_flip_text_points",
         {"--board", "two-latch", "--ascii", "--flip"},
         two_latch_preset(),
         {.flip = true},
         12,
         100,
         {"    display_text(\"1.2.3.\");\n", "1.2.3."}},
    };
}

std::string code_call(unsigned digit, unsigned code) {
    return "    display_code(" + std::to_string(digit) + ", " + std::to_string(code) + ");\n";
}

// The module's functions, each on the direct preset (four digits, common
// anode, a on P0.0) and, for the points, turned over.
std::vector<Case> function_cases() {
    struct Function {
        std::string name;
        Show show;
        Orientation view{};
        bool ascii = true;  // display_text needs the table of --ascii
    };
    const auto wiring = reference::wiring_of("01234567");
    const auto five = reference::anode_code(wiring, reference::kCharacters[5].code);
    const std::vector<Function> functions = {
        {"number_zero", {"    display_number(0, 0);\n", "   0"}},
        {"number_fraction", {"    display_number(5, 2);\n", " 0.05"}},
        {"number_negative_fraction", {"    display_number(-5, 2);\n", "-0.05"}},
        {"number_widest_negative", {"    display_number(-999, 0);\n", "-999"}},
        {"number_too_wide", {"    display_number(-1000, 0);\n", "----"}},
        {"number_too_many_decimals", {"    display_number(1, 4);\n", "----"}},
        {"number_largest_long", {"    display_number(2147483647L, 0);\n", "----"}},
        {"text_points_alone", {"    display_text(\".5..\");\n", ".5.."}},
        {"text_cut_and_unprintable", {"    display_text(\"\\0018ABCDE\");\n", " 8Ab"}},
        {"code_put_dp",
         {code_call(2, five) + "    display_put(0, 10);\n    display_put(4, 1);\n"
                               "    display_put(1, 16);\n    display_dp(0, 1);\n",
          "A. 5 "},
         {},
         false},
        {"clear", {"    display_text(\"8888\");\n    display_clear();\n", "    "}},
        {"flip_last_point_dropped",
         {"    display_text(\"1.2.3.4.\");\n", "1.2.3.4"},
         {.flip = true}},
        {"mirror_dp",
         {"    display_number(42, 0);\n    display_dp(2, 1);\n", "  4.2"},
         {.mirror = true}},
    };
    std::vector<Case> out;
    for (const auto& f : functions) {
        Args args = {"--board", "direct"};
        if (f.ascii) args.emplace_back("--ascii");
        if (f.view.flip) args.emplace_back("--flip");
        if (f.view.mirror) args.emplace_back("--mirror");
        out.push_back({"function_" + f.name, args, direct_preset(), f.view, 12, 100, f.show});
    }
    return out;
}

// Each board of the table with its text put straight into the buffer: its
// tick proven apart from the functions that fill the buffer.
std::vector<Case> tick_cases() {
    std::vector<Case> out;
    for (Case c : cases()) {
        if (!c.needs_board) continue;
        c.name = "tick_" + c.name;
        c.show = buffer_show(c.board, c.show.text, c.view);
        out.push_back(c);
    }
    return out;
}

// kavelo-gen's --demo: a whole program showing its text.
std::vector<Case> demo_cases() {
    std::vector<Case> out = {
        {"demo_number",
         {"--board", "direct", "--demo", "-12.5"},
         direct_preset(),
         {},
         12,
         100,
         {"", "-12.5"}},
        {"demo_text",
         {"--board", "two-latch", "--ascii", "--demo", "HELLO"},
         two_latch_preset(),
         {},
         12,
         100,
         {"", "HELLO"}},
        {"demo_flipped_text",
         {"--board", "shift595", "--ascii", "--flip", "--demo", "8.8.4.4."},
         shift595_preset(),
         {.flip = true},
         12,
         100,
         {"", "8.8.4.4."}},
    };
    for (auto& c : out) c.demo = true;
    return out;
}

std::vector<Case> all_cases() {
    auto all = cases();
    const auto demos = demo_cases();
    all.insert(all.end(), demos.begin(), demos.end());
    const auto ticks = tick_cases();
    all.insert(all.end(), ticks.begin(), ticks.end());
    const auto functions = function_cases();
    all.insert(all.end(), functions.begin(), functions.end());
    return all;
}

// gtest names a case by its name, not its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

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
