// The c dialect compiles as strict C99 with gcc and clang, and a program
// linked with it reads the codes of the wiring.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using test::run_program;

// A program that prints each entry of the two arrays, one pair to a line.
std::string main_program(const std::string& cathode, const std::string& anode, std::size_t n) {
    const std::string size = "[" + std::to_string(n) + "]";
    return "#include <stdio.h>\n\nextern const unsigned char " + cathode + size +
           ";\nextern const unsigned char " + anode + size +
           ";\n\nint main(void) {\n    int i;\n    for (i = 0; i < " + std::to_string(n) +
           "; ++i) printf(\"%u %u\\n\", " + cathode + "[i], " + anode + "[i]);\n    return 0;\n}\n";
}

struct Table {
    std::vector<std::string> args;  // --chars and --names
    std::string cathode;
    std::string anode;
    std::vector<unsigned> codes;  // the segment codes of the characters
};

std::vector<Table> tables() {
    std::vector<unsigned> standard(test::kStandardCodes.begin(), test::kStandardCodes.end());
    return {
        {{}, "duan_yin", "duan_yang", standard},
        // Other characters, a degree sign and a blank among them, and other names.
        {{"--chars", "HLPU-\xc2\xb0 ", "--names", "seg_k,seg_a"},
         "seg_k",
         "seg_a",
         {0x76, 0x38, 0x73, 0x3E, 0x40, 0x63, 0x00}},
    };
}

void check_compiler(const std::string& compiler) {
    if (compiler.empty()) GTEST_SKIP() << "the compiler is not installed";
    // Both encodings: a C compiler must not mind GBK bytes in a comment.
    for (const char* encoding : {"utf-8", "gbk"}) {
        for (const std::string pins : {"01234567", "53172064"}) {
            for (const Table& t : tables()) {
                SCOPED_TRACE(pins + " " + encoding + " " + t.cathode);
                test::ScratchDir dir;
                std::vector<std::string> args = {
                    "--dialect",  "c",      "--pins",   pins,
                    "--encoding", encoding, "--output", dir / "table.c"};
                args.insert(args.end(), t.args.begin(), t.args.end());
                const auto table = run_program(KAVELO_GEN_PATH, args);
                ASSERT_EQ(table.status, 0) << table.err;
                test::write_file(dir / "main.c", main_program(t.cathode, t.anode, t.codes.size()));
                const auto built =
                    run_program(compiler, {"-std=c99", "-Wall", "-Wextra", "-Werror", "-pedantic",
                                           dir / "table.c", dir / "main.c", "-o", dir / "codes"});
                ASSERT_EQ(built.status, 0) << built.err;

                std::ostringstream expected;
                for (const unsigned code : t.codes) {
                    const unsigned cathode = test::wired(pins, code);
                    expected << cathode << ' ' << (~cathode & 0xFFU) << '\n';
                }
                const auto printed = run_program(dir / "codes", {});
                EXPECT_EQ(printed.status, 0);
                EXPECT_EQ(printed.out, expected.str());
            }
        }
    }
}

// The header of --header, included by a program and by the definitions; the
// lengths come from its #defines. The text table comes along, for its long
// comment line with a backslash in it.
void check_header(const std::string& compiler) {
    if (compiler.empty()) GTEST_SKIP() << "the compiler is not installed";
    test::ScratchDir dir;
    const auto written =
        run_program(KAVELO_GEN_PATH, {"--dialect", "c", "--ascii", "--dp", "--only", "anode",
                                      "--digits", "3", "--digit-pins", "765", "--encoding", "gbk",
                                      "--header", dir / "seg.h", "--output", dir / "seg.c"});
    ASSERT_EQ(written.status, 0) << written.err;
    test::write_file(dir / "main.c",
                     "#include <stdio.h>\n#include \"seg.h\"\n#include \"seg.h\"\n\n"
                     "int main(void) {\n"
                     "    printf(\"%d %d %u %u %u\\n\", DUAN_YANG_LEN, WEI_MA_LEN,\n"
                     "           duan_yang['H' - 0x20], wei_ma[0], wei_ma[WEI_MA_LEN - 1]);\n"
                     "    return 0;\n}\n");
    const auto built =
        run_program(compiler, {"-std=c99", "-Wall", "-Wextra", "-Werror", "-pedantic",
                               dir / "seg.c", dir / "main.c", "-o", dir / "codes"});
    ASSERT_EQ(built.status, 0) << built.err;
    // H lights b c e f g and dp: 0xF6, 0x09 on a common anode.
    EXPECT_EQ(run_program(dir / "codes", {}).out, "95 3 9 127 223\n");
}

TEST(CDialect, Gcc) { check_compiler(KAVELO_GCC_PATH); }
TEST(CDialect, HeaderWithGcc) { check_header(KAVELO_GCC_PATH); }
TEST(CDialect, HeaderWithClang) { check_header(KAVELO_CLANG_PATH); }
TEST(CDialect, Clang) { check_compiler(KAVELO_CLANG_PATH); }

}  // namespace
}  // namespace kavelo
