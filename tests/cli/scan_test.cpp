// The scan module of --scan: built with SDCC and run in s51, timer 0 lights
// each digit in turn with its own code, nothing lit while the select changes.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "run_program.h"
#include "s51_ports.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using test::run_program;
using Args = std::vector<std::string>;

test::ProgramResult gen(const Args& args) { return run_program(KAVELO_GEN_PATH, args); }

// Digit d shows the code `codes[d]`, put straight into the buffer.
std::string main_program(const std::vector<unsigned>& codes) {
    // The codes are stored after display_start, and main then loops for ever, so any later change
    // of the ports comes from the timer interrupt.
    std::string text = "#include \"display.h\"\n\nvoid main(void)\n{\n    display_start();\n";
    for (std::size_t d = 0; d < codes.size(); ++d) {
        text +=
            "    display_buffer[" + std::to_string(d) + "] = " + std::to_string(codes[d]) + ";\n";
    }
    text += "    for (;;) {\n    }\n}\n";
    return text;
}

TEST(Scan, DigitsLightInTurnInTheSimulator) {
    // An empty path stands for a tool that was not found; GTEST_SKIP returns, so nothing below
    // runs without all three.
    if (std::string(KAVELO_SDCC_PATH).empty() || std::string(KAVELO_S51_PATH).empty() ||
        std::string(KAVELO_TIMEOUT_PATH).empty()) {
        GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is not installed";
    }
    struct Case {
        Args args;
        std::string pins;
        bool anode;
        unsigned segment_port;
        unsigned digit_port;
        // The digit port's byte for each digit: the select pins at their
        // levels, the other pins as after reset (1).
        std::vector<unsigned> select;
    };
    // How the select bytes come about: the first case pulls one pin low per digit, so digit 0 on
    // pin 0 is 0xFE. The decoder case puts the digit's number on pins 4, 5 and 6 of a port
    // otherwise at 1: 0 gives 0x8F, 1 gives 0x9F, 2 gives 0xAF. In the last case the lit digit's
    // pin is high and the other low: digit 0 on pin 7 leaves pin 0 low, 0xFE.
    const Case cases[] = {
        {{"--digits", "4"}, "01234567", false, 0, 2, {0xFE, 0xFD, 0xFB, 0xF7}},
        {{"--digits", "3", "--only", "anode", "--segment-port", "P1", "--digit-port", "p3",
          "--digit-select", "decoder", "--digit-pins", "456", "--crystal", "11.0592", "--refresh",
          "200"},
         "53172064",
         true,
         1,
         3,
         {0x8F, 0x9F, 0xAF}},
        {{"--digits", "2", "--digit-on", "high", "--digit-pins", "70", "--segment-port", "P2",
          "--digit-port", "P0"},
         "01234567",
         false,
         2,
         0,
         {0xFE, 0x7F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args[1] + " " + c.pins);
        test::ScratchDir dir;
        Args args = {"--scan",   "--dialect",       "sdcc",   "--header", dir / "display.h",
                     "--output", dir / "display.c", "--pins", c.pins};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto written = gen(args);
        // A failed ASSERT leaves the whole test, not just this case, since the later steps need
        // the files written here.
        ASSERT_EQ(written.status, 0) << written.err;
        std::vector<unsigned> codes;
        // Each digit gets a different character's code, so a digit lit with its neighbour's code
        // is noticed.
        for (std::size_t d = 0; d < c.select.size(); ++d) {
            codes.push_back(c.anode ? test::anode_code(c.pins, d + 1)
                                    : test::cathode_code(c.pins, d + 1));
        }
        test::write_file(dir / "main.c", main_program(codes));

        // Given a directory, SDCC names the object after its source, which is the display.rel
        // linked below.
        const auto module =
            run_program(KAVELO_SDCC_PATH, {"-mmcs51", "-c", dir / "display.c", "-o", dir / ""});
        ASSERT_EQ(module.status, 0) << module.err;
        const auto built =
            run_program(KAVELO_SDCC_PATH,
                        {"-mmcs51", dir / "main.c", dir / "display.rel", "-o", dir / "main.ihx"});
        ASSERT_EQ(built.status, 0) << built.err;

        const std::size_t digits = c.select.size();
        const std::size_t rounds = 3;
        std::string log;
        // Four digits over three rounds ask for 2 + 3 * 4 * 3 = 38 states.
        const auto states = test::port_states(dir / "main.ihx", c.segment_port, c.digit_port,
                                              2 + 3 * digits * rounds, dir / "script", log);
        // Common-anode segments light at 0, so all ones is dark there; common-cathode segments
        // light at 1.
        const unsigned blank = c.anode ? 0xFF : 0x00;

        // From the first blank on: every lit state shows the next digit with its
        // code, and the select changes only while the segments are blank.
        std::size_t at = 0;
        while (at < states.size() && states[at].segments != blank) ++at;
        std::size_t lit = 0;
        for (std::size_t i = at; i < states.size(); ++i) {
            const auto& state = states[i];
            // A change of select must have dark segments on both sides. The first state examined
            // has no predecessor to compare with.
            if (i > at && state.digits != states[i - 1].digits) {
                EXPECT_EQ(states[i - 1].segments, blank) << "state " << i << "\n" << log;
                EXPECT_EQ(state.segments, blank) << "state " << i;
            }
            if (state.segments == blank) continue;
            // Lit states are counted, not timed: with three digits the fifth one has lit == 4 and
            // must be digit 1. Two lit states in a row for one digit would fail as well.
            const std::size_t d = lit++ % digits;
            EXPECT_EQ(state.digits, c.select[d]) << "state " << i;
            EXPECT_EQ(state.segments, codes[d]) << "state " << i;
        }
        // Without this a display that stayed dark would pass the loop above. One round fewer than
        // asked for is enough, as the start-up states use up part of the count: 8 lit states for
        // four digits.
        EXPECT_GE(lit, digits * (rounds - 1)) << log;
    }
}

TEST(Scan, TimerReloadForTheRefreshRate) {
    struct Case {
        Args args;
        std::string reload;  // TH0 and TL0 at start-up
        std::string comment;
    };
    // The timer counts up and overflows at 65536, so the reload is 65536 less the tick. A machine
    // cycle is 12 crystal clocks: 12 MHz over 400 ticks a second gives 2500 counts, and 65536 -
    // 2500 = 63036 = 0xF63C. At 24 MHz, 2000000 / 1000 = 2000 counts give 0xF830.
    const Case cases[] = {
        // 12 MHz: 1000000 cycles a second over 100 x 4 ticks.
        {{"--digits", "4"}, "0xF6 0x3C", "a tick of 2500 counts"},
        // 11.0592 MHz: 921600 cycles a second over 100 x 4 ticks.
        {{"--digits", "4", "--crystal", "11.0592"}, "0xF7 0x00", "a tick of 2304 counts"},
        {{"--digits", "8", "--crystal", "11.0592", "--refresh", "60"},
         "0xF8 0x80",
         "a tick of 1920 counts"},
        {{"--digits", "1", "--crystal", "24", "--refresh", "1000"},
         "0xF8 0x30",
         "a tick of 2000 counts"},
    };
    for (const auto& c : cases) {
        Args args = {"--scan", "--dialect", "keil"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = gen(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // "0xF6 0x3C" splits into four characters for TH0 and, past the space, the rest for TL0.
        const std::string high = c.reload.substr(0, 4);
        const std::string low = c.reload.substr(5);
        std::string reload = "    TH0 = ";
        reload.append(high).append(";\r\n    TL0 = ").append(low).append(";\r\n");
        // The two assignments must stand on adjacent lines, high byte first, with CRLF line ends.
        EXPECT_NE(r.out.find(reload), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.comment), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("#include <reg51.h>\r\n"), std::string::npos);
        // Interrupt 1 is timer 0's overflow on the 8051; under another number the routine would
        // not run for it.
        EXPECT_NE(r.out.find("void display_tick(void) interrupt 1\r\n"), std::string::npos);
    }

    struct Refusal {
        Args args;
        std::string reason;
    };
    // The first two cases lie beyond either end of the timer's range: one tick a second needs
    // 1000000 cycles, more than 65536, and 921600 / 16000 = 57.6 cycles, reported as 58, is below
    // the 100 the routine needs.
    const Refusal refusals[] = {
        {{"--digits", "1", "--refresh", "1"},
         "--refresh: timer 0 cannot give 1 Hz over 1 digit (1 tick a second) at 12 MHz: a tick "
         "would take 1000000 machine cycles; timer 0 counts at most 65536"},
        {{"--digits", "8", "--refresh", "2000", "--crystal", "11.0592"},
         "--refresh: timer 0 cannot give 2000 Hz over 8 digits (16000 ticks a second) at 11.0592 "
         "MHz: a tick would take 58 machine cycles; the interrupt routine needs at least 100"},
        {{"--digits", "4", "--refresh", "0"},
         "--refresh: expected redraws a second, a whole number from 1, got \"0\""},
        {{"--digits", "4", "--crystal", "0"},
         "--crystal: expected the crystal's frequency in MHz, such as 12 or 11.0592, got \"0\""},
        {{"--digits", "4", "--crystal", "12."},
         "--crystal: expected the crystal's frequency in MHz, such as 12 or 11.0592, got \"12.\""},
        {{"--digits", "4", "--crystal", "1e3"},
         "--crystal: expected the crystal's frequency in MHz, such as 12 or 11.0592, got \"1e3\""},
        {{"--digits", "4", "--segment-port", "P4"},
         "--segment-port: expected P0, P1, P2 or P3, got \"P4\""},
        {{"--digits", "4", "--digit-port", "P0"},
         "--scan: --segment-port and --digit-port name the same port P0"},
        {{}, "--scan: give the number of digits with --digits N"},
        {{"--digits", "4", "--dialect", "c"},
         "--scan: the module needs the interrupt syntax of --dialect keil or sdcc; --dialect c "
         "has none"},
        {{"--digits", "4", "--format", "asm"}, "--scan: the module is C, not --format asm"},
        {{"--digits", "4", "--names", "display_tick,a"},
         "--scan: display_tick would name two things"},
    };
    // One directory serves every refusal, so a file left by any of them also fails the cases after
    // it.
    test::ScratchDir dir;
    for (const auto& c : refusals) {
        Args args = {"--scan"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--output", dir / "scan.c"});
        const auto r = gen(args);
        EXPECT_EQ(r.status, 2) << c.reason;
        // Only the first line of standard error is compared; more text may follow it.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "kavelo-gen: " + c.reason);
        EXPECT_TRUE(dir.entries().empty());
    }
    // 50 is a rate --scan would accept, so the refusal is about the absent --scan and not the
    // value.
    const auto alone = gen({"--refresh", "50"});
    EXPECT_EQ(alone.err.substr(0, alone.err.find('\n')),
              "kavelo-gen: --refresh: only --scan takes it");
}

}  // namespace
}  // namespace kavelo
