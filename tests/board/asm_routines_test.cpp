// The assembler buffer routines run in s51: sdas8051's called from an SDCC
// main program through SDCC's calling convention, A51's (assembled by MCU
// 8051 IDE's assembler) from an A51 main program through Keil C51's
// registers. After each case the buffer holds the reference glyphs in the
// board's wiring. Keil projects are often GBK, so both encodings are tried.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "buffer_cases.h"
#include "buffer_routines.h"
#include "gbk_codec.h"
#include "routine_builds.h"
#include "test_programs.h"

namespace kavelo {
namespace {

// The text in UTF-8 and in GBK.
std::vector<std::string> encodings(const std::string& utf8) {
    const std::optional<std::string> gbk = encoding::utf8_to_gbk(utf8);
    EXPECT_TRUE(gbk.has_value());
    return {utf8, gbk.value_or("")};
}

TEST(AsmRoutines, SdasCalledFromSdccC) {
    if (test::sdas_missing()) GTEST_SKIP() << "sdcc, sdas8051, s51 or timeout is missing";
    for (const test::Board& b : test::boards()) {
        SCOPED_TRACE(b.name);
        const std::string routines = board::buffer_routines_asm(test::plan_of(b), Dialect::kSdcc);
        for (const std::string& text : encodings(routines)) {
            test::ScratchDir dir;
            const test::Build build = test::build_sdas(dir, b, text, test::c_main(b));
            ASSERT_TRUE(build.ok) << build.log;
            EXPECT_TRUE(build.quiet) << build.log;
            std::string log;
            const std::vector<unsigned> written =
                test::p1_writes(dir, build.image, test::expected_bytes(b).size(), log);
            test::expect_cases(b, written, log);
        }
    }
}

TEST(AsmRoutines, A51CalledWithKeilRegisters) {
    if (test::a51_missing()) GTEST_SKIP() << "mcu8051ide, s51 or timeout is missing";
    for (const test::Board& b : test::boards()) {
        SCOPED_TRACE(b.name);
        const std::string routines = board::buffer_routines_asm(test::plan_of(b), Dialect::kKeil);
        for (const std::string& text : encodings(routines)) {
            test::ScratchDir dir;
            const test::Build build = test::build_a51(dir, test::a51_program(b, text));
            ASSERT_TRUE(build.ok) << build.log;
            std::string log;
            const std::vector<unsigned> written =
                test::p1_writes(dir, build.image, test::expected_bytes(b).size(), log);
            test::expect_cases(b, written, log);
        }
    }
}

// sdas8051 drops what follows the 128th byte of a line; A51 programmers
// read an apostrophe as the start of a character.
TEST(AsmRoutines, LinesFitTheAssemblers) {
    for (const test::Board& b : test::boards()) {
        for (const Dialect toolchain : {Dialect::kSdcc, Dialect::kKeil}) {
            const std::string text = board::buffer_routines_asm(test::plan_of(b), toolchain);
            ASSERT_TRUE(text.ends_with("\r\n"));
            std::size_t start = 0;
            for (std::size_t end = text.find('\n'); end != std::string::npos;
                 start = end + 1, end = text.find('\n', start)) {
                const std::string line = text.substr(start, end - start);
                EXPECT_LT(line.size(), 128U) << line;
                EXPECT_TRUE(line.ends_with("\r")) << line;
                EXPECT_EQ(line.find('\''), std::string::npos) << line;
            }
        }
    }
}

}  // namespace
}  // namespace kavelo
