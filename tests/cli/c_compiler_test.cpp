// The c dialect compiles as strict C99 with gcc and clang, and a program
// linked with it reads the codes of the wiring.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "run_program.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using test::run_program;

constexpr const char* kMain = R"(#include <stdio.h>

extern const unsigned char duan_yin[16];
extern const unsigned char duan_yang[16];

int main(void) {
    int i;
    for (i = 0; i < 16; ++i) printf("%u %u\n", duan_yin[i], duan_yang[i]);
    return 0;
}
)";

void check_compiler(const std::string& compiler) {
    if (compiler.empty()) GTEST_SKIP() << "the compiler is not installed";
    // Both encodings: a C compiler must not mind GBK bytes in a comment.
    for (const char* encoding : {"utf-8", "gbk"}) {
        for (const std::string pins : {"01234567", "53172064"}) {
            SCOPED_TRACE(pins + " " + encoding);
            test::ScratchDir dir;
            const auto table =
                run_program(KAVELO_GEN_PATH, {"--dialect", "c", "--pins", pins, "--encoding",
                                              encoding, "--output", dir / "table.c"});
            ASSERT_EQ(table.status, 0) << table.err;
            test::write_file(dir / "main.c", kMain);
            const auto built =
                run_program(compiler, {"-std=c99", "-Wall", "-Wextra", "-Werror", "-pedantic",
                                       dir / "table.c", dir / "main.c", "-o", dir / "codes"});
            ASSERT_EQ(built.status, 0) << built.err;

            std::ostringstream expected;
            for (std::size_t k = 0; k < 16; ++k) {
                expected << test::cathode_code(pins, k) << ' ' << test::anode_code(pins, k) << '\n';
            }
            const auto printed = run_program(dir / "codes", {});
            EXPECT_EQ(printed.status, 0);
            EXPECT_EQ(printed.out, expected.str());
        }
    }
}

TEST(CDialect, Gcc) { check_compiler(KAVELO_GCC_PATH); }
TEST(CDialect, Clang) { check_compiler(KAVELO_CLANG_PATH); }

}  // namespace
}  // namespace kavelo
