// The assembler tables on an 8051: a program in the same assembler reads each
// entry with MOVC A,@A+DPTR and writes the cathode entry to P1 and the anode
// entry to P2; s51 reads the ports back. sdas8051 (SDCC) takes the sdcc table,
// and MCU 8051 IDE's assembler, which reads A51 (Intel) syntax, the keil one.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "glyph_codes.h"
#include "run_program.h"
#include "s51_ports.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using test::run_program;
using Args = std::vector<std::string>;

struct Case {
    Args args;  // besides --format, --dialect and --pins
    std::string pins;
    std::vector<unsigned> codes;  // the segment codes of the table's characters
};

std::vector<Case> cases() {
    std::string all;
    std::vector<unsigned> all_codes;
    for (const auto& glyph : test::kGlyphCodes) {
        all += glyph.character;
        all_codes.push_back(glyph.code);
    }
    return {
        {{"--chars", "HLPU-"}, "01234567", {0x76, 0x38, 0x73, 0x3E, 0x40}},
        // A mirrored 1 and 7 for a head-up display, the table renamed.
        {{"--chars", "17-", "--glyph", "1=ef", "--glyph", "7=aef", "--names", "hud_k,hud_a"},
         "53172064",
         {0x30, 0x31, 0x40}},
        // More than one line of entries.
        {{"--chars", all}, "53172064", all_codes},
    };
}

// The loop over the entries, in each assembler's syntax; the table follows it.
std::string sdas_program(const std::string& cathode, const std::string& anode, std::size_t n) {
    return "        .area CSEG (CODE)\n"
           "start:  mov r7,#0\n"
           "loop:   mov dptr,#" +
           cathode +
           "\n"
           "        mov a,r7\n"
           "        movc a,@a+dptr\n"
           "        mov 0x90,a\n"
           "        mov dptr,#" +
           anode +
           "\n"
           "        mov a,r7\n"
           "        movc a,@a+dptr\n"
           "        mov 0xa0,a\n"
           "        inc r7\n"
           "        cjne r7,#" +
           std::to_string(n) +
           ",loop\n"
           "halt:   sjmp halt\n";
}

std::string a51_program(const std::string& cathode, const std::string& anode, std::size_t n) {
    return "        ORG     0\r\n"
           "START:  MOV     R7,#0\r\n"
           "LOOP:   MOV     DPTR,#" +
           cathode +
           "\r\n"
           "        MOV     A,R7\r\n"
           "        MOVC    A,@A+DPTR\r\n"
           "        MOV     P1,A\r\n"
           "        MOV     DPTR,#" +
           anode +
           "\r\n"
           "        MOV     A,R7\r\n"
           "        MOVC    A,@A+DPTR\r\n"
           "        MOV     P2,A\r\n"
           "        INC     R7\r\n"
           "        CJNE    R7,#" +
           std::to_string(n) +
           ",LOOP\r\n"
           "HALT:   SJMP    HALT\r\n";
}

std::string name_of(const Args& args, bool anode) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--names") {
            const auto comma = args[i + 1].find(',');
            return anode ? args[i + 1].substr(comma + 1) : args[i + 1].substr(0, comma);
        }
    }
    return anode ? "duan_yang" : "duan_yin";
}

// Runs the assembled image and checks the ports against the wiring.
void check_ports(const std::string& hex_file, const Case& c, const test::ScratchDir& dir) {
    std::string log;
    const test::Ports ports =
        test::written_ports(hex_file, 2 * c.codes.size(), dir / "script", log);
    std::vector<unsigned> p1;
    std::vector<unsigned> p2;
    for (const unsigned code : c.codes) {
        p1.push_back(test::wired(c.pins, code));
        p2.push_back(~test::wired(c.pins, code) & 0xFFU);
    }
    EXPECT_EQ(ports.p1, p1) << log;
    EXPECT_EQ(ports.p2, p2);
}

bool simulator_missing() {
    return std::string(KAVELO_S51_PATH).empty() || std::string(KAVELO_TIMEOUT_PATH).empty();
}

TEST(Assembler, SdasTableRunsInTheSimulator) {
    if (std::string(KAVELO_SDAS8051_PATH).empty() || std::string(KAVELO_SDLD_PATH).empty() ||
        simulator_missing()) {
        GTEST_SKIP() << "sdas8051, sdld (sdcc) or s51 (sdcc-ucsim) is not installed";
    }
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.args[1] + " " + c.pins);
        test::ScratchDir dir;
        Args args = c.args;
        args.insert(args.end(), {"--format", "asm", "--dialect", "sdcc", "--pins", c.pins});
        const auto table = run_program(KAVELO_GEN_PATH, args);
        ASSERT_EQ(table.status, 0) << table.err;
        test::write_file(dir / "codes.asm", sdas_program(name_of(c.args, false),
                                                         name_of(c.args, true), c.codes.size()) +
                                                table.out);
        const auto assembled =
            run_program(KAVELO_SDAS8051_PATH, {"-plosgff", dir / "codes.rel", dir / "codes.asm"});
        ASSERT_EQ(assembled.status, 0) << assembled.out << assembled.err;
        const auto linked =
            run_program(KAVELO_SDLD_PATH, {"-i", dir / "codes.ihx", dir / "codes.rel"});
        ASSERT_EQ(linked.status, 0) << linked.out << linked.err;
        check_ports(dir / "codes.ihx", c, dir);
    }
}

TEST(Assembler, A51TableRunsInTheSimulator) {
    if (std::string(KAVELO_MCU8051IDE_PATH).empty() || simulator_missing()) {
        GTEST_SKIP() << "mcu8051ide or s51 (sdcc-ucsim) is not installed";
    }
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.args[1] + " " + c.pins);
        test::ScratchDir dir;
        Args args = c.args;
        // Keil projects are often GBK: the comment lines must not trouble the assembler.
        args.insert(args.end(), {"--format", "asm", "--pins", c.pins, "--encoding", "gbk"});
        const auto table = run_program(KAVELO_GEN_PATH, args);
        ASSERT_EQ(table.status, 0) << table.err;
        test::write_file(dir / "codes.asm", a51_program(name_of(c.args, false),
                                                        name_of(c.args, true), c.codes.size()) +
                                                table.out + "        END\r\n");
        const auto assembled = run_program(KAVELO_MCU8051IDE_PATH,
                                           {"--nocolor", "--comp-quiet", "--no-sim", "--no-bin",
                                            "--no-lst", "--assemble", dir / "codes.asm"});
        ASSERT_EQ(assembled.status, 0) << assembled.out << assembled.err;
        check_ports(dir / "codes.hex", c, dir);
    }
}

}  // namespace
}  // namespace kavelo
