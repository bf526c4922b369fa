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
        text += "    display_buffer[" + std::to_string(d) + "] = " + std::to_string(codes[d]) + ";\n";
    }
    text += "    for (;;) {\n    }\n}\n";
    return text;
}

// The module of `args` and a main program, built into dir/main.ihx.
void build(const test::ScratchDir& dir, const Args& args, const std::string& main_c,
           const std::vector<std::string>& flags = {}) {
    Args all = {"--scan", "--dialect", "sdcc", "--header", dir / "display.h", "--output",
                dir / "display.c"};
    all.insert(all.end(), args.begin(), args.end());
    const auto written = gen(all);
    ASSERT_EQ(written.status, 0) << written.err;
    test::write_file(dir / "main.c", main_c);
    const std::string failed = test::build_sdcc(dir / "display.c", dir / "main.c", dir / "main.ihx", flags);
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
        EXPECT_NE(module.find("a tick of " + std::to_string(c.counts) + " counts"), std::string::npos);
        std::string log;
        const std::size_t stops = 40;
        const auto at = test::trace(dir / "main.ihx", {}, stops, dir / "script", log, c.crystal_hz,
                                    static_cast<int>(c.vector));
        ASSERT_EQ(at.size(), stops) << log;
        constexpr std::uint64_t kClocksACycle = 12;
        const std::uint64_t tick = c.counts * kClocksACycle;
        // Each interrupt comes when the instruction under way ends, so one
        // tick may be a cycle shorter or longer; but the ticks never drift.
        for (std::size_t i = 1; i < at.size(); ++i) {
            const std::uint64_t between = at[i].clocks - at[i - 1].clocks;
            EXPECT_LE(between, tick + kClocksACycle) << i;
            EXPECT_GE(between, tick - kClocksACycle) << i;
        }
        const std::uint64_t all = at.back().clocks - at.front().clocks;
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
    std::string log;
    // At the first interrupt: the plain 8051 of s51 keeps AUXR as a byte.
    const auto at = test::trace(dir / "main.ihx", {}, 1, dir / "script", log, 12000000, 0x0B,
                                {0x8E, 0x8C, 0x8A});
    ASSERT_EQ(at.size(), 1U) << log;
    EXPECT_EQ(test::dumped_sfr(log, 0x8E, 0) & 0x80, 0x80U) << log;
    // s51 counts every machine cycle, so the first interrupt comes 30000
    // machine cycles after display_start loaded 0x8AD0.
    EXPECT_GE(at[0].clocks, 30000U * 12);
    EXPECT_LE(at[0].clocks, 30000U * 12 + 12 * 1500);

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
            build(dir, {"--board", preset.name}, main_program(preset.main_sets, {0x12, 0x34}), flags);
            if (c89) continue;  // the same program
            std::string log;
            const auto at = test::trace(dir / "main.ihx", {0, 1, 2, 3}, 150, dir / "script", log);
            ASSERT_GT(at.size(), 100U) << log;
            // From the main program's writes on.
            std::size_t from = 0;
            while (from < at.size() && (at[from].ports.at(preset.port) & preset.mask) != preset.level) {
                ++from;
            }
            ASSERT_LT(from, 10U) << log;
            for (std::size_t i = from; i < at.size(); ++i) {
                EXPECT_EQ(at[i].ports.at(preset.port) & preset.mask, preset.level) << i << "\n" << log;
                // P3 belongs to no preset.
                EXPECT_EQ(at[i].ports[3], 0xFFU) << i;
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
    void see(const test::Snapshot& s) {
        const unsigned p2 = s.ports[2];
        const unsigned output = (p2 >> 5) & 7U;
        const bool segment_open = decoder_ ? output == 7 : (p2 & 0x40) != 0;
        const bool digit_open = decoder_ ? output == 6 : (p2 & 0x80) != 0;
        if (segment_open) segments = s.ports[0];
        if (digit_open) digits = s.ports[0];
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
        std::string log;
        const auto at = test::trace(dir / "main.ihx", {0, 2}, 9 * c.digits * 3 + 20, dir / "script", log);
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
                if (i > 0 && at[i].ports[0] != at[i - 1].ports[0]) {
                    EXPECT_EQ((at[i].ports[2] >> 5) & 7U, 0U) << i;
                }
            }
        }
        for (unsigned d = 0; d < c.digits; ++d) EXPECT_GE(shown[d], 2U) << "digit " << d + 1;
    }
}

}  // namespace
}  // namespace kavelo
