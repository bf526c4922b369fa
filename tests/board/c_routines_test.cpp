// The C buffer routines compiled by SDCC without a word of warning, in each
// memory model and in C89, and run in s51: after each case the buffer holds
// the reference glyphs in the board's wiring. Keil C51 is not at hand; its
// text is compiled by SDCC too, and must use nothing of SDCC's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buffer_cases.h"
#include "buffer_routines.h"
#include "routine_builds.h"
#include "test_programs.h"

namespace kavelo {
namespace {

using board::Toolchain;
using Options = std::vector<std::string>;

void check_boards(Toolchain toolchain, const Options& options) {
    for (const test::Board& b : test::boards()) {
        SCOPED_TRACE(b.name);
        test::ScratchDir dir;
        const std::string routines = board::buffer_routines_c(test::plan_of(b), toolchain);
        bool quiet = false;
        const test::Build build = test::build_c(dir, b, routines, options, test::c_main(b), quiet);
        ASSERT_TRUE(build.ok) << build.log;
        EXPECT_TRUE(quiet) << build.log;
        std::string log;
        const std::vector<unsigned> written =
            test::p1_writes(dir, build.image, test::expected_bytes(b).size(), log);
        test::expect_cases(b, written, log);
    }
}

TEST(CRoutines, SdccSmallModel) {
    if (test::sdcc_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    check_boards(Toolchain::kSdcc, {});
}

TEST(CRoutines, SdccLargeModel) {
    if (test::sdcc_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    check_boards(Toolchain::kSdcc, {"--model-large"});
}

TEST(CRoutines, SdccC89) {
    if (test::sdcc_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    check_boards(Toolchain::kSdcc, {"--std-c89"});
    check_boards(Toolchain::kSdcc, {"--std-c89", "--model-large"});
}

TEST(CRoutines, KeilTextUnderSdcc) {
    if (test::sdcc_missing()) GTEST_SKIP() << "sdcc, s51 (sdcc-ucsim) or timeout is missing";
    check_boards(Toolchain::kKeil, {"--std-c89"});
}

// What C51 would stumble on: SDCC's keywords, line comments, and an
// apostrophe in a comment, which its preprocessor reads as a character.
TEST(CRoutines, KeilTextHasNothingOfSdcc) {
    for (const test::Board& b : test::boards()) {
        const std::string text = board::buffer_routines_c(test::plan_of(b), Toolchain::kKeil);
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
        board::buffer_routines_c(test::plan_of(test::boards()[0]), Toolchain::kSdcc);
    ASSERT_TRUE(text.ends_with("\r\n"));
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << text.substr(0, at);
    }
}

}  // namespace
}  // namespace kavelo
