// The C buffer routines compiled by SDCC without a word of warning, in each
// memory model and in C89, and run in s51: after each case the buffer holds
// the reference glyphs in the board's wiring. Keil C51 is not at hand; its
// text is compiled by SDCC too, and must use nothing of SDCC's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "buffer_cases.h"
#include "buffer_routines.h"
#include "routine_builds.h"
#include "run_program.h"
#include "test_programs.h"

namespace kavelo {
namespace {

using Options = std::vector<std::string>;

void check_boards(Dialect toolchain, const Options& options) {
    for (const test::Board& b : test::boards()) {
        SCOPED_TRACE(b.name);
        test::ScratchDir dir;
        const std::string routines = board::buffer_routines_c(test::plan_of(b), toolchain);
        const test::Build build = test::build_c(dir, b, routines, options, test::c_main(b));
        ASSERT_TRUE(build.ok) << build.log;
        EXPECT_TRUE(build.quiet) << build.log;
        std::string log;
        const std::vector<unsigned> written =
            test::p1_writes(dir, build.image, test::expected_bytes(b).size(), log);
        test::expect_cases(b, written, log);
    }
}

TEST(CRoutines, SdccSmallModel) {
    if (test::sdcc_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    check_boards(Dialect::kSdcc, {});
}

TEST(CRoutines, SdccLargeModel) {
    if (test::sdcc_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    check_boards(Dialect::kSdcc, {"--model-large"});
}

TEST(CRoutines, SdccC89) {
    if (test::sdcc_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    check_boards(Dialect::kSdcc, {"--std-c89"});
    check_boards(Dialect::kSdcc, {"--std-c89", "--model-large"});
}

TEST(CRoutines, KeilTextUnderSdcc) {
    if (test::sdcc_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    check_boards(Dialect::kKeil, {"--std-c89"});
}

// A table of 256 entries or more takes any index, an empty one none: the
// routines still compile and assemble without a word.
TEST(CRoutines, TablesOfAnyLength) {
    if (test::sdas_missing()) GTEST_SKIP() << "sdcc or sdas8051 is missing";
    for (const std::size_t length : {std::size_t{0}, std::size_t{256}, std::size_t{300}}) {
        SCOPED_TRACE(length);
        test::ScratchDir dir;
        board::BufferRoutinesPlan plan = test::plan_of(test::boards()[0]);
        plan.table_length = length;
        const std::string table = "unsigned char __code duan_yin[" +
                                  std::to_string(std::max<std::size_t>(length, 1)) + "];\n";
        test::write_file(dir / "module.c", "volatile unsigned char display_buffer[4];\n" + table +
                                               "unsigned char __code display_figures[11];\n"
                                               "unsigned char __code display_ascii[95];\n" +
                                               board::buffer_routines_c(plan, Dialect::kSdcc));
        const auto compiled = test::run_program(
            KAVELO_SDCC_PATH, {"-mmcs51", "-c", dir / "module.c", "-o", dir / "module.rel"});
        EXPECT_EQ(compiled.status, 0);
        EXPECT_EQ(compiled.out + compiled.err, "");
        test::write_file(dir / "routines.asm", board::buffer_routines_asm(plan, Dialect::kSdcc));
        const auto assembled = test::run_program(
            KAVELO_SDAS8051_PATH, {"-plosgff", dir / "routines.rel", dir / "routines.asm"});
        EXPECT_EQ(assembled.status, 0);
        EXPECT_EQ(assembled.out + assembled.err, "");
    }
}

// What C51 would stumble on: SDCC's keywords, line comments, and an
// apostrophe in a comment, which its preprocessor reads as a character.
TEST(CRoutines, KeilTextHasNothingOfSdcc) {
    for (const test::Board& b : test::boards()) {
        const std::string text = board::buffer_routines_c(test::plan_of(b), Dialect::kKeil);
        EXPECT_EQ(text.find("__"), std::string::npos) << text;
        EXPECT_EQ(text.find("//"), std::string::npos) << text;
        for (auto open = text.find("/*"); open != std::string::npos;
             open = text.find("/*", open + 2)) {
            const auto close = text.find("*/", open);
            ASSERT_NE(close, std::string::npos);
            EXPECT_EQ(text.substr(open, close - open).find('\''), std::string::npos)
                << text.substr(open, close - open);
        }
    }
}

// Every line ends in CR LF, as kavelo-gen writes.
TEST(CRoutines, LinesEndInCrLf) {
    const std::string text =
        board::buffer_routines_c(test::plan_of(test::boards()[0]), Dialect::kSdcc);
    ASSERT_TRUE(text.ends_with("\r\n"));
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << text.substr(0, at);
    }
}

}  // namespace
}  // namespace kavelo
