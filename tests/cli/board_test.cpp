// The module of each board built with SDCC and run in s51: the tick the
// comment gives, AUXR for --cycle 1, the pins of the main program left alone,
// and what each digit shows for the latch wirings, against the parts as the
// boards' descriptions wire them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "run_program.h"
#include "s51_trace.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using Args = std::vector<std::string>;

test::ProgramResult gen(const Args& args) { return test::run_program(KAVELO_GEN_PATH, args); }

bool have_tools() {
    return !std::string(KAVELO_SDCC_PATH).empty() && !std::string(KAVELO_S51_PATH).empty() &&
           !std::string(KAVELO_TIMEOUT_PATH).empty();
}

// A main program: `before` ahead of display_start (the main program's own
// pins), then each digit's code put into the buffer.
std::string main_program(const std::string& before, const std::vector<unsigned>& codes) {
    std::string text = "#include <8051.h>\n#include \"display.h\"\n\nvoid main(void)\n{\n";
    text += before;
    text += "    display_start();\n";
    for (std::size_t d = 0; d < codes.size(); ++d) {
        text +=
            "    display_buffer[" + std::to_string(d) + "] = " + std::to_string(codes[d]) + ";\n";
    }
    text += "    for (;;) {\n    }\n}\n";
    return text;
}

// `module_c` (a .c file) and `main_c` built into `hex_file` with SDCC, extra
// flags such as --std-c89 for both; "" when it built, else the log.
std::string build_sdcc(const std::string& module_c, const std::string& main_c,
                       const std::string& hex_file, const std::vector<std::string>& flags) {
    const std::string dir = hex_file.substr(0, hex_file.rfind('/') + 1);
    std::vector<std::string> module_args = {"-mmcs51", "-c", module_c, "-o", dir};
    module_args.insert(module_args.end(), flags.begin(), flags.end());
    const auto module = test::run_program(KAVELO_SDCC_PATH, module_args);
    if (module.status != 0) return "module: " + module.out + module.err;
    const std::string rel = module_c.substr(0, module_c.rfind('.')) + ".rel";
    std::vector<std::string> main_args = {"-mmcs51", main_c, rel, "-o", hex_file};
    main_args.insert(main_args.end(), flags.begin(), flags.end());
    const auto built = test::run_program(KAVELO_SDCC_PATH, main_args);
    if (built.status != 0) return "main: " + built.out + built.err;
    return "";
}

// The program `image` run in s51 for `until_clock` crystal periods.
test::Trace run(const test::ScratchDir& dir, const std::string& image,
                std::uint64_t until_clock = 12000000 / 10, std::uint64_t crystal_hz = 12000000,
                const std::vector<unsigned>& sfrs = {}) {
    test::TraceOptions options;
    options.crystal_hz = crystal_hz;
    options.until_clock = until_clock;
    options.sfrs = sfrs;
    return test::trace_ports(dir / image, options, dir / "script");
}

// The module of `args` and a main program, built into dir/main.ihx.
void build(const test::ScratchDir& dir, const Args& args, const std::string& main_c,
           const std::vector<std::string>& flags = {}) {
    Args all = {"--scan",          "--dialect", "sdcc",           "--header",
                dir / "display.h", "--output",  dir / "display.c"};
    all.insert(all.end(), args.begin(), args.end());
    const auto written = gen(all);
    ASSERT_EQ(written.status, 0) << written.err;
    test::write_file(dir / "main.c", main_c);
    const std::string failed =
        build_sdcc(dir / "display.c", dir / "main.c", dir / "main.ihx", flags);
    ASSERT_EQ(failed, "");
}

TEST(Board, TickInTheSimulatorIsTheCommentsWithinOneCycle) {
    if (!have_tools()) GTEST_SKIP() << "sdcc, s51 or timeout is not installed";
    struct Case {
        Args args;
        std::uint64_t crystal_hz;
        std::uint64_t counts;  // crystal / 12 / (refresh x digits)
        unsigned vector;       // of the timer's interrupt
    };
    const Case cases[] = {
        {{"--digits", "4"}, 12000000, 2500, 0x0B},
        {{"--digits", "4", "--crystal", "11.0592"}, 11059200, 2304, 0x0B},
        // 24 MHz / 12 / 360 = 5555.6: rounded up.
        {{"--board", "two-latch", "--crystal", "24", "--refresh", "60"}, 24000000, 5556, 0x0B},
        {{"--board", "shift595", "--crystal", "11.0592", "--timer", "1"}, 11059200, 1152, 0x1B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        test::ScratchDir dir;
        build(dir, c.args, main_program("", {}));
        const std::string module = test::read_file(dir / "display.c");
        EXPECT_NE(module.find("a tick of " + std::to_string(c.counts) + " counts"),
                  std::string::npos);
        constexpr std::uint64_t kClocksACycle = 12;
        const std::uint64_t tick = c.counts * kClocksACycle;
        const std::size_t stops = 40;
        // The ticks and the start-up before them.
        const test::Trace trace = run(dir, "main.ihx", tick * (stops + 2), c.crystal_hz);
        std::vector<test::InterruptEntry> at;
        for (const test::InterruptEntry& entry : trace.interrupts) {
            if (entry.vector == c.vector && at.size() < stops) at.push_back(entry);
        }
        ASSERT_EQ(at.size(), stops) << trace.log;
        // Each interrupt comes when the instruction under way ends, so one
        // tick may be a cycle shorter or longer; but the ticks never drift.
        for (std::size_t i = 1; i < at.size(); ++i) {
            const std::uint64_t between = at[i].clock - at[i - 1].clock;
            EXPECT_LE(between, tick + kClocksACycle) << i;
            EXPECT_GE(between, tick - kClocksACycle) << i;
        }
        const std::uint64_t all = at.back().clock - at.front().clock;
        EXPECT_LE(all, tick * (stops - 1) + kClocksACycle);
        EXPECT_GE(all, tick * (stops - 1) - kClocksACycle);
    }
}

TEST(Board, CycleOneSetsAuxrAndCountsAtTheCrystalRate) {
    if (!have_tools()) GTEST_SKIP() << "sdcc, s51 or timeout is not installed";
    test::ScratchDir dir;
    // 12 MHz / 1 / 400 ticks: 30000 counts, first count 65536 - 30000 = 0x8AD0.
    build(dir, {"--digits", "4", "--cycle", "1"}, main_program("", {}));
    const std::string module = test::read_file(dir / "display.c");
    EXPECT_NE(module.find("__sfr __at(0x8E) AUXR;"), std::string::npos);
    EXPECT_NE(module.find("a tick of 30000 counts"), std::string::npos);
    // At the first interrupt: the plain 8051 of s51 keeps AUXR as a byte.
    const test::Trace trace = run(dir, "main.ihx", 30000U * 12 * 2, 12000000, {0x8E});
    ASSERT_FALSE(trace.interrupts.empty()) << trace.log;
    const test::InterruptEntry& first = trace.interrupts.front();
    EXPECT_EQ(first.vector, 0x0BU);
    EXPECT_EQ(first.sfrs[0] & 0x80, 0x80U) << trace.log;
    // s51 counts every machine cycle, so the first interrupt comes 30000
    // machine cycles after display_start loaded 0x8AD0.
    EXPECT_GE(first.clock, 30000U * 12);
    EXPECT_LE(first.clock, 30000U * 12 + 12 * 1500);

    const auto keil = gen({"--scan", "--digits", "4", "--cycle", "1", "--timer", "1"});
    ASSERT_EQ(keil.status, 0) << keil.err;
    EXPECT_NE(keil.out.find("sfr AUXR = 0x8E;"), std::string::npos);
    EXPECT_NE(keil.out.find("AUXR |= 0x40;"), std::string::npos);
    EXPECT_NE(keil.out.find("void display_tick(void) interrupt 3"), std::string::npos);
}

// Each preset, as its board is described: the pins the display drives, and
// the main program's pins beside them, which must keep their levels.
struct PresetPins {
    std::string name;
    std::string main_sets;  // C statements of the main program
    unsigned port;          // where the main program's pins are
    unsigned mask;          // the pins the display leaves alone on it
    unsigned level;         // their levels there
};

TEST(Board, PresetsBuildAndLeaveTheMainProgramsPins) {
    if (!have_tools()) GTEST_SKIP() << "sdcc, s51 or timeout is not installed";
    const PresetPins presets[] = {
        // Segments P0, digits P2.0-P2.3: P2.5 cleared by main, P2.4,6,7 high.
        {"direct", "    P2_5 = 0;\n", 2, 0xF0, 0xD0},
        // Decoder inputs P2.2-P2.4.
        {"decoder", "    P2_5 = 0;\n", 2, 0xE3, 0xC3},
        // Latch enables P2.6, P2.7.
        {"two-latch", "    P2_5 = 0;\n    P2_0 = 0;\n", 2, 0x3F, 0x1E},
        // Decoder inputs P2.5-P2.7: P2.0-P2.4 all cleared by main.
        {"decoder-latch", "    P2 &= 0xE0;\n", 2, 0x1F, 0x00},
        // Shift pins P1.0-P1.2.
        {"shift595", "    P1_5 = 0;\n", 1, 0xF8, 0xD8},
        // Decoder P2.0-P2.2, enables P2.3, P2.4.
        {"decoder-enable", "    P2_5 = 0;\n", 2, 0xE0, 0xC0},
    };
    for (const PresetPins& preset : presets) {
        for (const bool c89 : {false, true}) {
            SCOPED_TRACE(preset.name + (c89 ? " --std-c89" : ""));
            test::ScratchDir dir;
            const std::vector<std::string> flags =
                c89 ? std::vector<std::string>{"--std-c89"} : std::vector<std::string>{};
            build(dir, {"--board", preset.name}, main_program(preset.main_sets, {0x12, 0x34}),
                  flags);
            if (c89) continue;  // the same program
            const test::Trace trace = run(dir, "main.ihx");
            const std::string& log = trace.log;
            const std::vector<test::PortWrite>& at = trace.writes;
            ASSERT_GT(at.size(), 100U) << log;
            // From the main program's writes on.
            std::size_t from = 0;
            while (from < at.size() &&
                   (at[from].latches.at(preset.port) & preset.mask) != preset.level) {
                ++from;
            }
            ASSERT_LT(from, 10U) << log;
            for (std::size_t i = from; i < at.size(); ++i) {
                EXPECT_EQ(at[i].latches.at(preset.port) & preset.mask, preset.level) << i << "\n"
                                                                                     << log;
                // P3 belongs to no preset.
                EXPECT_EQ(at[i].latches[3], 0xFFU) << i;
            }
        }
    }
}

// The select line each digit of a board lights, from its description.
struct Lit {
    std::vector<unsigned> digits;  // digit index (0 is digit 1) of each line lit
    unsigned segments = 0;
};

// Two 74HC573 on the bus P0, transparent while their enables are high (two-latch:
// P2.6 segments, P2.7 digits), or while a 74HC138 on P2.5-P2.7 selects their
// output (decoder-latch: Y7 segments, Y6 digits).
class Latches {
  public:
    explicit Latches(bool decoder) : decoder_(decoder) {}
    void see(const test::PortWrite& s) {
        const unsigned p2 = s.latches[2];
        const unsigned output = (p2 >> 5) & 7U;
        const bool segment_open = decoder_ ? output == 7 : (p2 & 0x40) != 0;
        const bool digit_open = decoder_ ? output == 6 : (p2 & 0x80) != 0;
        if (segment_open) segments = s.latches[0];
        if (digit_open) digits = s.latches[0];
    }
    unsigned segments = 0xFF;
    unsigned digits = 0xFF;

  private:
    bool decoder_;
};

TEST(Board, LatchWiringsShowEachDigitItsOwnCode) {
    if (!have_tools()) GTEST_SKIP() << "sdcc, s51 or timeout is not installed";
    struct Case {
        std::string board;
        unsigned digits;
        bool anode;
        bool digit_on_high;
        bool decoder;
    };
    const Case cases[] = {
        // Common cathode, a line lights its digit low.
        {"two-latch", 6, false, false, false},
        // Common anode, a line lights its digit high; the decoder rests on Y0.
        {"decoder-latch", 8, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        std::vector<unsigned> codes;
        for (unsigned d = 0; d < c.digits; ++d) {
            codes.push_back(c.anode ? test::anode_code("01234567", d + 1)
                                    : test::cathode_code("01234567", d + 1));
        }
        test::ScratchDir dir;
        build(dir, {"--board", c.board}, main_program("", codes));
        const test::Trace trace = run(dir, "main.ihx");
        const std::string& log = trace.log;
        const std::vector<test::PortWrite>& at = trace.writes;
        const unsigned blank = c.anode ? 0xFF : 0x00;
        Latches latches(c.decoder);
        std::vector<unsigned> shown(c.digits, 0);
        for (std::size_t i = 0; i < at.size(); ++i) {
            latches.see(at[i]);
            for (unsigned line = 0; line < 8; ++line) {
                const bool lit = (((latches.digits >> line) & 1U) != 0) == c.digit_on_high;
                if (!lit || latches.segments == blank) continue;
                // The presets wire digit k to line k.
                ASSERT_LT(line, c.digits) << i << "\n" << log;
                EXPECT_EQ(latches.segments, codes[line]) << "line " << line << " at " << i;
                if (latches.segments == codes[line]) ++shown[line];
            }
            if (c.decoder) {
                // Between the writes the decoder is back on its idle output Y0
                // whenever the bus changes.
                if (i > 0 && at[i].latches[0] != at[i - 1].latches[0]) {
                    EXPECT_EQ((at[i].latches[2] >> 5) & 7U, 0U) << i;
                }
            }
        }
        for (unsigned d = 0; d < c.digits; ++d) EXPECT_GE(shown[d], 2U) << "digit " << d + 1;
    }
}

}  // namespace
}  // namespace kavelo

namespace kavelo {
namespace {

TEST(Board, DemoProgramShowsTheNumberOnTheDirectBoard) {
    if (!have_tools()) GTEST_SKIP() << "sdcc, s51 or timeout is not installed";
    test::ScratchDir dir;
    // One file for one SDCC command line.
    const auto written = gen(
        {"--board", "direct", "--dialect", "sdcc", "--demo", "-12.5", "--output", dir / "demo.c"});
    ASSERT_EQ(written.status, 0) << written.err;
    const auto built =
        test::run_program(KAVELO_SDCC_PATH, {"-mmcs51", dir / "demo.c", "-o", dir / "demo.ihx"});
    ASSERT_EQ(built.status, 0) << built.err;
    const test::Trace trace = run(dir, "demo.ihx");
    const std::string& log = trace.log;
    // Common anode, digits on P2.0-P2.3 lit low: "-", "1", "2." and "5".
    const std::vector<unsigned> expected = {0xFFU & ~0x40U, 0xFFU & ~0x06U, 0xFFU & ~0xDBU,
                                            0xFFU & ~0x6DU};
    std::vector<unsigned> shown(4, 0);
    for (const test::PortWrite& s : trace.writes) {
        if (s.latches[0] == 0xFF) continue;
        for (unsigned line = 0; line < 4; ++line) {
            if (((s.latches[2] >> line) & 1U) != 0) continue;
            EXPECT_EQ(s.latches[0], expected[line]) << "digit " << line + 1 << "\n" << log;
            ++shown[line];
        }
    }
    for (unsigned d = 0; d < 4; ++d) EXPECT_GE(shown[d], 2U) << "digit " << d + 1;
}

TEST(Board, SelfTestAndDemoAreWholePrograms) {
    if (!have_tools()) GTEST_SKIP() << "sdcc, s51 or timeout is not installed";
    for (const std::string board : {"decoder-latch", "shift595"}) {
        for (const Args& program : {Args{"--self-test"}, Args{"--ascii", "--demo", "Hi 2.5"}}) {
            SCOPED_TRACE(board + " " + program.back());
            test::ScratchDir dir;
            Args args = {"--board", board, "--dialect", "sdcc", "--output", dir / "program.c"};
            args.insert(args.end(), program.begin(), program.end());
            const auto written = gen(args);
            ASSERT_EQ(written.status, 0) << written.err;
            const auto built = test::run_program(
                KAVELO_SDCC_PATH, {"-mmcs51", "--std-c89", dir / "program.c", "-o", dir / "p.ihx"});
            EXPECT_EQ(built.status, 0) << built.err;
        }
    }
    const auto keil = gen({"--board", "two-latch", "--self-test"});
    ASSERT_EQ(keil.status, 0) << keil.err;
    EXPECT_NE(keil.out.find("void main(void)"), std::string::npos);
    EXPECT_NE(keil.out.find("--digit-order"), std::string::npos);
}

TEST(Board, ListOfPresetsAndTheFlickerWarning) {
    const auto list = gen({"--board", "list"});
    EXPECT_EQ(list.status, 0);
    for (const char* name :
         {"direct", "decoder", "two-latch", "decoder-latch", "shift595", "decoder-enable"}) {
        EXPECT_NE(list.out.find(std::string("  ") + name + " "), std::string::npos) << name;
    }
    const auto chinese =
        test::run_program_in({"LANG=zh_CN.UTF-8"}, KAVELO_GEN_PATH, {"--board", "list"});
    EXPECT_NE(chinese.out.find("共阳"), std::string::npos);

    // 8 digits at 50 Hz.
    const auto slow = gen({"--scan", "--board", "decoder", "--refresh", "50"});
    EXPECT_EQ(slow.status, 0);
    EXPECT_EQ(slow.err,
              "kavelo-gen: warning: the display is redrawn 50.0 times a second, under 60: it may "
              "flicker\n");
    EXPECT_NE(slow.out.find("Warning: the display is redrawn 50.0 times"), std::string::npos);
    EXPECT_EQ(gen({"--scan", "--board", "decoder"}).err, "");
}

TEST(Board, FlipAndMirrorTurnTheTablesAndTheDigitOrder) {
    // 2 (abdeg) turned: a<->d, b<->e: still abdeg; 4 (bcfg) turned: efcg = cefg.
    const auto flip = gen({"--chars", "24", "--only", "cathode", "--flip", "--digits", "3"});
    ASSERT_EQ(flip.status, 0) << flip.err;
    EXPECT_NE(flip.out.find("duan_yin[2]={0x5B,0x74};"), std::string::npos) << flip.out;
    // Digit 1 as seen is the last line when turned.
    EXPECT_NE(flip.out.find("wei_ma[3]={0xFB,0xFD,0xFE};"), std::string::npos) << flip.out;
    // 4 (bcfg) mirrored: b<->f, c<->e: bfeg.
    const auto mirror = gen({"--chars", "4", "--only", "cathode", "--mirror"});
    EXPECT_NE(mirror.out.find("duan_yin[1]={0x72};"), std::string::npos) << mirror.out;
}

TEST(Board, RefusalsWriteNothing) {
    struct Refusal {
        Args args;
        std::string reason;
    };
    const Refusal refusals[] = {
        {{"--board", "nine"}, "--board: no board \"nine\"; 'kavelo-gen --board list' lists them"},
        {{"--scan", "--board", "two-latch", "--latch-enable", "P0.6,P2.7"},
         "--latch-enable: P0.6 is on P0, which the segments or the bus take whole"},
        {{"--scan", "--board", "two-latch", "--latch-enable", "P2.6,P2.6"},
         "--latch-enable and --latch-enable both use P2.6"},
        {{"--scan", "--board", "two-latch", "--latch-enable", "Y7,Y6"},
         "--latch-enable: expected the two enable pins, the segment latch first, such as "
         "P2.6,P2.7, got \"Y7,Y6\""},
        {{"--scan", "--board", "decoder-latch", "--latch-enable", "Y7,Y7"},
         "--latch-enable: decoder output Y7 cannot serve two roles"},
        {{"--scan", "--board", "decoder-latch", "--idle-output", "Y6"},
         "--idle-output: decoder output Y6 cannot serve two roles"},
        {{"--scan", "--board", "decoder-enable", "--enable-pins", "P2.2=1"},
         "--digit-pins and --enable-pins both use P2.2"},
        {{"--scan", "--board", "shift595", "--shift-pins", "P1.0,P1.1"},
         "--shift-pins: expected the data, shift clock and latch clock pins, such as "
         "P1.0,P1.1,P1.2, got \"P1.0,P1.1\""},
        {{"--scan", "--board", "shift595", "--segment-port", "P2"},
         "--segment-port: the shift595 wiring has no use for it"},
        {{"--scan", "--board", "direct", "--idle-output", "Y1"},
         "--idle-output: the direct wiring has no use for it"},
        {{"--scan", "--digits", "4", "--segment-port", "P2"},
         "--segment-port P2: P2 is the default of --digit-port; give --digit-port another port"},
        {{"--scan", "--digits", "4", "--crystal", "9999"},
         "--crystal: timer 0 cannot give 100 Hz over 4 digits (400 ticks a second) at 9999 MHz: a "
         "tick would take 2083125 machine cycles; timer 0 counts at most 65536"},
        {{"--scan", "--board", "decoder", "--digit-order", "0123"},
         "--digit-order: expected the select line 0-7 of each of the 8 digits, such as 76543210, "
         "got \"0123\""},
        {{"--scan", "--digits", "3", "--digit-order", "0,1,3"},
         "--digit-order: the direct wiring has select lines 0 to 2, got \"0,1,3\""},
        {{"--scan", "--digits", "3", "--digit-order", "010"},
         "--digit-order: line 0 given twice in \"010\""},
        {{"--scan", "--digits", "4", "--names", "P0,a"},
         "--names: P0 is defined by reg51.h, which the module includes"},
        {{"--scan", "--digits", "4", "--dialect", "sdcc", "--names", "k,TH0,EA"},
         "--names: EA is defined by 8051.h, which the module includes"},
        {{"--scan", "--digits", "4", "--common", "anode", "--only", "cathode"},
         "--common anode and --only cathode say two kinds of display"},
        {{"--scan", "--digits", "4", "--cycle", "2"},
         "--cycle: expected 12, 6 or 1 crystal periods a timer count, got \"2\""},
        {{"--scan", "--digits", "4", "--timer", "2"}, "--timer: expected 0 or 1, got \"2\""},
        {{"--board", "direct", "--demo", "HELLO"},
         "--demo: without --ascii the demo shows a number, such as -12.5, got \"HELLO\""},
        {{"--board", "direct", "--self-test", "--header", "x.h"},
         "--self-test: the program is one file, so it takes no --header"},
        {{"--board", "direct", "--self-test", "--demo", "1"},
         "--self-test and --demo each write a program; give one"},
        {{"--digits", "4", "--cycle", "1"}, "--cycle: only --scan takes it"},
    };
    test::ScratchDir dir;
    for (const Refusal& c : refusals) {
        Args args = c.args;
        args.insert(args.end(), {"--output", dir / "out.c"});
        const auto r = gen(args);
        EXPECT_EQ(r.status, 2) << c.reason;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "kavelo-gen: " + c.reason);
        EXPECT_TRUE(dir.entries().empty());
    }
}

}  // namespace
}  // namespace kavelo
