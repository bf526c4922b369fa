// kavelo-gen's scan module in assembler proven on each preset board: the
// sdas8051 module linked with an SDCC main, the A51 module assembled by MCU
// 8051 IDE's assembler with a main in A51; each run in s51 and its port
// writes fed to the model of the board's parts. What each digit shows comes
// from this file's table and the reference glyphs, never from the generator.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "board.h"
#include "checks.h"
#include "run_program.h"
#include "s51_trace.h"
#include "scratch_dir.h"
#include "viewer.h"

namespace kavelo::board_model {
namespace {

using Args = std::vector<std::string>;

// One call of the module's routines by the main program.
struct Call {
    enum class Routine { kPut, kNumber, kText } routine = Routine::kPut;
    long first = 0;       // the digit, the value
    unsigned second = 0;  // the index, the decimals
    std::string text;
};

Call put(unsigned digit, unsigned index) { return {Call::Routine::kPut, digit, index, {}}; }
Call number(long value, unsigned decimals) { return {Call::Routine::kNumber, value, decimals, {}}; }
Call text(std::string shown) { return {Call::Routine::kText, 0, 0, std::move(shown)}; }

struct Case {
    std::string name;  // the preset
    Args args;         // beyond --board NAME
    BoardConfig board;
    std::vector<Call> calls;
    std::string seen;  // what the viewer reads
    unsigned digits = 0;
    std::string label;  // the test's name when not the preset's
};

// The levels the main program gives the pins the display leaves free; those
// it sets high are pulled low from outside (a pressed button), so a module
// that wrote back what it read of the pins would change their latches.
constexpr Latches kForeignLevels{0xFF, 0xA5, 0xA5, 0x5A};

// The presets as the wiring descriptions in docs/kavelo-gen.md give the boards.
std::vector<Case> cases() {
    BoardConfig direct;
    direct.wiring = Wiring::direct;
    direct.common = Common::anode;
    direct.digits = 4;
    direct.digit_pins = {{2, 0}, {2, 1}, {2, 2}, {2, 3}};
    direct.driver = DigitDriver::pnp;
    direct.digit_order = {0, 1, 2, 3};

    BoardConfig decoder;
    decoder.wiring = Wiring::decoder;
    decoder.common = Common::cathode;
    decoder.digits = 8;
    decoder.digit_pins = {{2, 2}, {2, 3}, {2, 4}};
    decoder.digit_order = {7, 6, 5, 4, 3, 2, 1, 0};

    BoardConfig two_latch;
    two_latch.wiring = Wiring::two_latch;
    two_latch.common = Common::cathode;
    two_latch.digits = 6;
    two_latch.digit_order = {0, 1, 2, 3, 4, 5};
    two_latch.segment_le = {2, 6};
    two_latch.digit_le = {2, 7};

    BoardConfig decoder_latch;
    decoder_latch.wiring = Wiring::decoder_latch;
    decoder_latch.common = Common::anode;
    decoder_latch.digits = 8;
    decoder_latch.digit_pins = {{2, 5}, {2, 6}, {2, 7}};
    decoder_latch.driver = DigitDriver::npn;
    decoder_latch.digit_order = {0, 1, 2, 3, 4, 5, 6, 7};

    BoardConfig shift595;
    shift595.wiring = Wiring::shift595;
    shift595.common = Common::anode;
    shift595.digits = 8;
    shift595.driver = DigitDriver::npn;
    shift595.digit_order = {0, 1, 2, 3, 4, 5, 6, 7};

    BoardConfig decoder_enable;
    decoder_enable.wiring = Wiring::decoder_enable;
    decoder_enable.common = Common::anode;
    decoder_enable.digits = 6;
    decoder_enable.digit_pins = {{2, 0}, {2, 1}, {2, 2}};
    decoder_enable.enable_pins = {{2, 3}, {2, 4}};  // G1, G2A
    decoder_enable.driver = DigitDriver::pnp;
    decoder_enable.digit_order = {0, 1, 2, 3, 4, 5};

    return {
        {"direct", {}, direct, {put(0, 7), number(-5, 0)}, "  -5", 4, ""},
        {"decoder", {}, decoder, {put(0, 1), put(1, 2), put(2, 3), put(7, 15)}, "123    F", 8, ""},
        {"two-latch", {"--ascii"}, two_latch, {text("HELLO")}, "HELLO", 6, ""},
        {"decoder-latch", {}, decoder_latch, {number(-120, 1)}, "    -12.0", 8, ""},
        {"shift595",
         {"--ascii"},
         shift595,
         {text("A.b.C."), put(7, 0x39 - 0x20)},
         "A.b.C.    9",
         8,
         ""},
        {"decoder-enable", {}, decoder_enable, {number(-1234, 2)}, " -12.34", 6, ""},
        // Timer 1: its vector at 0x001B, its bits in TMOD's high half.
        {"direct", {"--timer", "1"}, direct, {number(42, 1)}, "  4.2", 4, "direct_timer_1"},
    };
}

bool tools_missing(bool a51) {
    std::vector<std::string> tools = {KAVELO_S51_PATH, KAVELO_TIMEOUT_PATH};
    if (a51) {
        tools.emplace_back(KAVELO_MCU8051IDE_PATH);
    } else {
        tools.insert(tools.end(), {KAVELO_SDCC_PATH, KAVELO_SDAS8051_PATH});
    }
    for (const std::string& tool : tools) {
        if (tool.empty()) return true;
    }
    return false;
}

// The ports the main program sets before display_start: those not wholly
// the display's.
std::vector<unsigned> foreign_ports(const Case& c) {
    std::vector<unsigned> ports;
    const auto display = display_pins(c.board);
    for (unsigned port = 0; port < 4; ++port) {
        if (display[port] != 0xFF) ports.push_back(port);
    }
    return ports;
}

Latches pulled_pins(const Case& c) {
    Latches pulled = kResetLatches;
    const auto display = display_pins(c.board);
    for (unsigned port = 0; port < 4; ++port) {
        pulled[port] = ~(kForeignLevels[port] & ~display[port]) & 0xFFU;
    }
    return pulled;
}

std::string c_string(const std::string& text) {
    std::string quoted = "\"";
    for (const char ch : text) quoted += ch == '"' ? std::string("\\\"") : std::string(1, ch);
    return quoted + "\"";
}

std::string sdcc_main(const Case& c) {
    std::string main =
        "#include <8051.h>\n#include \"display.h\"\n\nvolatile unsigned char busy;\n\n"
        "void main(void)\n{\n";
    for (const unsigned port : foreign_ports(c)) {
        main +=
            "    P" + std::to_string(port) + " = " + std::to_string(kForeignLevels[port]) + ";\n";
    }
    main += "    display_start();\n";
    for (const Call& call : c.calls) {
        switch (call.routine) {
            case Call::Routine::kPut:
                main += "    display_put(" + std::to_string(call.first) + ", " +
                        std::to_string(call.second) + ");\n";
                break;
            case Call::Routine::kNumber:
                main += "    display_number(" + std::to_string(call.first) + ", " +
                        std::to_string(call.second) + ");\n";
                break;
            case Call::Routine::kText:
                main += "    display_text(" + c_string(call.text) + ");\n";
                break;
        }
    }
    // MUL and DIV make the interrupt's latency vary.
    return main + "    for (;;) {\n        busy = busy * 3 / 7 + 1;\n    }\n}\n";
}

std::string a51_byte(unsigned value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return std::string("0") + kDigits[(value >> 4) & 0xFU] + kDigits[value & 0xFU] + "H";
}

std::string a51_line(const std::string& label, const std::string& text) {
    std::string line = label.empty() ? std::string(8, ' ') : label + ":";
    line.resize(std::max<std::size_t>(line.size() + 1, 8), ' ');
    return line + text + "\r\n";
}

// Keil C51's registers: the digit in R7, the second char in R5; a long in
// R4 .. R7, R4 highest, with the decimals in R3; a text in code memory at DPTR.
std::string a51_main(const Case& c) {
    std::string program = a51_line("", "ORG     0") + a51_line("", "LJMP    MAIN") +
                          a51_line("", "ORG     0100H") + a51_line("MAIN", "MOV     SP,#4FH");
    for (const unsigned port : foreign_ports(c)) {
        program += a51_line(
            "", "MOV     P" + std::to_string(port) + ",#" + a51_byte(kForeignLevels[port]));
    }
    program += a51_line("", "LCALL   DISPLAY_START");
    std::vector<std::string> texts;
    for (const Call& call : c.calls) {
        switch (call.routine) {
            case Call::Routine::kPut:
                program += a51_line("", "MOV     R7,#" + a51_byte(call.first));
                program += a51_line("", "MOV     R5,#" + a51_byte(call.second));
                program += a51_line("", "LCALL   DISPLAY_PUT");
                break;
            case Call::Routine::kNumber: {
                const auto value = static_cast<std::uint32_t>(call.first);
                for (unsigned r = 4; r <= 7; ++r) {
                    program += a51_line("", "MOV     R" + std::to_string(r) + ",#" +
                                                a51_byte(value >> (8 * (7 - r))));
                }
                program += a51_line("", "MOV     R3,#" + a51_byte(call.second));
                program += a51_line("", "LCALL   DISPLAY_NUMBER");
                break;
            }
            case Call::Routine::kText:
                program += a51_line("", "MOV     DPTR,#TEXT" + std::to_string(texts.size()));
                program += a51_line("", "LCALL   DISPLAY_TEXT");
                texts.push_back(call.text);
                break;
        }
    }
    // MUL and DIV make the interrupt's latency vary.
    program += a51_line("LOOP", "MOV     A,30H") + a51_line("", "MOV     B,#3") +
               a51_line("", "MUL     AB") + a51_line("", "MOV     B,#7") +
               a51_line("", "DIV     AB") + a51_line("", "SJMP    LOOP");
    for (std::size_t t = 0; t < texts.size(); ++t) {
        std::string bytes;
        for (const char ch : texts[t]) bytes += a51_byte(static_cast<unsigned char>(ch)) + ",";
        program += a51_line("TEXT" + std::to_string(t), "DB      " + bytes + "0");
    }
    return program;
}

struct Built {
    testing::AssertionResult ok = testing::AssertionSuccess();
    std::string image;
    std::string module;
};

Built failed(const std::string& what, const test::ProgramResult& result) {
    Built b;
    b.ok = testing::AssertionFailure() << what << ": " << result.out << result.err;
    return b;
}

Args generator_args(const Case& c, const std::string& output) {
    Args args = {"--scan", "--format", "asm", "--board", c.name, "--output", output};
    args.insert(args.end(), c.args.begin(), c.args.end());
    return args;
}

Built build_sdas(const Case& c, const test::ScratchDir& dir) {
    const std::string module = dir / "display.asm";
    Args args = generator_args(c, module);
    args.insert(args.end(), {"--dialect", "sdcc", "--header", dir / "display.h"});
    const auto written = test::run_program(KAVELO_GEN_PATH, args);
    if (written.status != 0) return failed("kavelo-gen", written);
    const auto assembled =
        test::run_program(KAVELO_SDAS8051_PATH, {"-plosgff", dir / "display.rel", module});
    if (assembled.status != 0 || !assembled.out.empty() || !assembled.err.empty()) {
        return failed("sdas8051", assembled);
    }
    test::write_file(dir / "main.c", sdcc_main(c));
    const auto linked = test::run_program(
        KAVELO_SDCC_PATH, {"-mmcs51", dir / "main.c", dir / "display.rel", "-o", dir / "main.ihx"});
    if (linked.status != 0) return failed("sdcc", linked);
    return {testing::AssertionSuccess(), dir / "main.ihx", test::read_file(module)};
}

// The module pasted after the main program's code, before END, as its
// comment says; in GBK, as Keil projects often are.
Built build_a51(const Case& c, const test::ScratchDir& dir) {
    const std::string module = dir / "display.a51";
    Args args = generator_args(c, module);
    args.insert(args.end(), {"--encoding", "gbk"});
    const auto written = test::run_program(KAVELO_GEN_PATH, args);
    if (written.status != 0) return failed("kavelo-gen", written);
    const std::string text = test::read_file(module);
    test::write_file(dir / "main.asm", a51_main(c) + text + "        END\r\n");
    const auto assembled = test::run_program(
        KAVELO_MCU8051IDE_PATH, {"--nocolor", "--comp-quiet", "--no-sim", "--no-bin", "--no-lst",
                                 "--assemble", dir / "main.asm"});
    if (assembled.status != 0 || assembled.out.find("rror") != std::string::npos) {
        return failed("MCU 8051 IDE", assembled);
    }
    return {testing::AssertionSuccess(), dir / "main.hex", text};
}

// The tick the module's comment gives: "a tick of N counts".
std::uint64_t commented_tick(const std::string& module) {
    const std::string marker = "a tick of ";
    const std::size_t at = module.find(marker);
    if (at == std::string::npos) return 0;
    return std::stoull(module.substr(at + marker.size()));
}

constexpr std::size_t kRedraws = 3;

void prove(const Case& c, const Built& built) {
    ASSERT_TRUE(built.ok);
    // 12 MHz, 12 clocks a count, 100 redraws a second, rounded.
    const std::uint64_t ticks_a_second = std::uint64_t{100} * c.digits;
    const std::uint64_t tick = (1000000 + ticks_a_second / 2) / ticks_a_second;
    EXPECT_EQ(commented_tick(built.module), tick);

    test::ScratchDir dir;
    TraceOptions options;
    options.until_clock = kClocksPerCycle * (30000 + tick * c.digits * (kRedraws + 3));
    options.pulled = pulled_pins(c);
    const Trace trace = trace_ports(built.image, options, dir / "script");
    ASSERT_TRUE(trace.complete) << trace.log.substr(0, 4000);
    const auto bursts = burst_starts(trace, tick / 2);
    const std::size_t settled_burst = 1 + 2 * c.digits;
    ASSERT_GT(bursts.size(), settled_burst + kRedraws * c.digits) << "too few ticks";
    const auto shown = frames(c.board, trace);

    const std::size_t started = bursts[1] - 1;
    EXPECT_EQ(shown[started].lit, std::vector<unsigned>(c.digits, 0)) << write_text(trace, started);
    const SeenRow expected = text_row(c.seen, c.digits);
    EXPECT_EQ(ghost_fault(trace, shown, physical_pattern(expected, {}), started), "");
    EXPECT_EQ(text_fault(shown, expected, {}, bursts[settled_burst], kRedraws), "");
    EXPECT_EQ(part_fault(trace, shown, bursts, started), "");
    EXPECT_EQ(foreign_pin_fault(trace, started, display_pins(c.board), kForeignLevels), "");

    // A tick may start a few cycles late (the MUL or DIV under way); the
    // exact reload keeps that from adding up.
    const auto intervals = tick_intervals(trace, bursts);
    const double sum = std::accumulate(intervals.begin(), intervals.end(), 0.0);
    const double average = sum / static_cast<double>(intervals.size());
    EXPECT_LE(std::abs(average - static_cast<double>(tick)), 1.0)
        << "the ticks average " << average << " cycles, not " << tick;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AsmModule : public testing::TestWithParam<Case> {};

TEST_P(AsmModule, SdasModuleWithAnSdccMainShowsItsText) {
    if (tools_missing(false)) GTEST_SKIP() << "sdcc, sdas8051, s51 or timeout is missing";
    const test::ScratchDir dir;
    prove(GetParam(), build_sdas(GetParam(), dir));
}

TEST_P(AsmModule, A51ModuleWithAnA51MainShowsItsText) {
    if (tools_missing(true)) GTEST_SKIP() << "mcu8051ide, s51 or timeout is missing";
    const test::ScratchDir dir;
    prove(GetParam(), build_a51(GetParam(), dir));
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.label.empty() ? info.param.name : info.param.label;
    for (char& ch : name) {
        if (ch == '-') ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Presets, AsmModule, testing::ValuesIn(cases()), case_name);

}  // namespace
}  // namespace kavelo::board_model
