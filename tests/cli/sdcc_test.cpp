// The sdcc dialect compiles with SDCC for the 8051 as it is, and holds the codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using test::run_program;

// The .db bytes SDCC lists under an array's label, as "0x3f" etc.
std::vector<std::string> array_bytes(const std::string& assembly, const std::string& label) {
    std::vector<std::string> bytes;
    // SDCC writes the label with a colon on one line and the bytes below it. An absent label gives
    // an empty list, which none of the expected tables equals.
    const auto at = assembly.find(label + ":");
    if (at == std::string::npos) return bytes;
    std::istringstream lines(assembly.substr(at));
    std::string line;
    std::getline(lines, line);  // the label itself
    // The run of .db lines ends at the first line of another kind, so the next array's bytes stay
    // out.
    while (std::getline(lines, line) && line.find(".db #") != std::string::npos) {
        bytes.push_back(line.substr(line.find('#') + 1, 4));
    }
    return bytes;
}

std::vector<std::string> split(const std::string& comma_separated) {
    std::vector<std::string> items;
    std::istringstream in(comma_separated);
    for (std::string item; std::getline(in, item, ',');) items.push_back(item);
    return items;
}

// The sdcc table of `args` compiled by SDCC: the bytes it lists under each label.
void check_table(const std::string& pins, const std::vector<std::string>& args,
                 const std::string& cathode, const std::string& anode,
                 const std::vector<std::string>& yin, const std::vector<std::string>& yang) {
    SCOPED_TRACE(pins + " " + cathode);
    std::vector<std::string> all = {"--dialect", "sdcc", "--encoding", "gbk", "--pins", pins};
    all.insert(all.end(), args.begin(), args.end());
    const auto table = run_program(KAVELO_GEN_PATH, all);
    ASSERT_EQ(table.status, 0) << table.err;

    // The pasted text followed by a function that uses both arrays, so the
    // compiler keeps them.
    test::ScratchDir dir;
    // i & 3 stays within 0 to 3, inside even the smallest table compiled here, of seven entries.
    test::write_file(dir / "table.c", table.out + "unsigned char pick(unsigned char i) { return " +
                                          cathode + "[i & 3] ^ " + anode + "[i & 3]; }\r\n");
    // With a folder as the output SDCC names its files after the source, so the assembly read
    // below is table.asm in dir.
    const auto compiled =
        run_program(KAVELO_SDCC_PATH, {"-mmcs51", "-c", dir / "table.c", "-o", dir / ""});
    EXPECT_EQ(compiled.status, 0) << compiled.err;

    const std::string assembly = test::read_file(dir / "table.asm");
    // SDCC puts an underscore before a C name in its assembly.
    EXPECT_EQ(array_bytes(assembly, "_" + cathode), yin);
    EXPECT_EQ(array_bytes(assembly, "_" + anode), yang);
}

TEST(Sdcc, SdccDialectCompilesWithoutDefines) {
    if (std::string(KAVELO_SDCC_PATH).empty()) GTEST_SKIP() << "sdcc is not installed";
    struct Case {
        const char* pins;
        const char* yin;
        const char* yang;
    };
    // yang is the complement of yin, 0x3f to 0xc0. Reversing the pins reverses the bits, so the
    // character 1, which lights b and c, goes from 0x06 to 0x60.
    const Case cases[] = {
        {"01234567",
         "0x3f,0x06,0x5b,0x4f,0x66,0x6d,0x7d,0x07,0x7f,0x6f,0x77,0x7c,0x39,0x5e,0x79,0x71",
         "0xc0,0xf9,0xa4,0xb0,0x99,0x92,0x82,0xf8,0x80,0x90,0x88,0x83,0xc6,0xa1,0x86,0x8e"},
        {"76543210",
         "0xfc,0x60,0xda,0xf2,0x66,0xb6,0xbe,0xe0,0xfe,0xf6,0xee,0x3e,0x9c,0x7a,0x9e,0x8e",
         "0x03,0x9f,0x25,0x0d,0x99,0x49,0x41,0x1f,0x01,0x09,0x11,0xc1,0x63,0x85,0x61,0x71"},
    };
    for (const auto& c : cases) {
        check_table(c.pins, {}, "duan_yin", "duan_yang", split(c.yin), split(c.yang));
    }
}

TEST(Sdcc, OtherCharactersAndNames) {
    if (std::string(KAVELO_SDCC_PATH).empty()) GTEST_SKIP() << "sdcc is not installed";
    const std::string pins = "53172064";
    std::vector<std::string> yin;
    std::vector<std::string> yang;
    for (const unsigned code : {0x76U, 0x38U, 0x73U, 0x3EU, 0x40U, 0x63U, 0x00U}) {  // HLPU-° blank
        char text[5];
        // For H, 0x76 lights b, c, e, f and g; these pins sit on bits 3, 1, 2, 0 and 6, so the
        // cathode byte is 0x4f and the anode byte 0xb0. The digits are lower case because they are
        // compared with SDCC's own text.
        std::snprintf(text, sizeof text, "0x%02x", test::wired(pins, code));
        yin.emplace_back(text);
        std::snprintf(text, sizeof text, "0x%02x", ~test::wired(pins, code) & 0xFFU);
        yang.emplace_back(text);
    }
    // The last two characters are a degree sign, written as its two UTF-8 bytes, and a space,
    // whose code is 0x00.
    check_table(pins, {"--chars", "HLPU-\xc2\xb0 ", "--names", "seg_k,seg_a"}, "seg_k", "seg_a",
                yin, yang);
}

// SDCC's C89 modes know no // comment: the sdcc dialect's tables, with the
// marks of the table for text in their comment lines, compile in them, each
// with its header, which the definitions include so that the compiler checks
// the declarations against them. Every dialect's header compiles there too
// (Keil's code read as SDCC's __code); the keil and c tables keep the window's
// // lines, for C51 and C99, and compile in SDCC's own mode.
TEST(Sdcc, C89ModesTakeTheTablesAndHeaders) {
    if (std::string(KAVELO_SDCC_PATH).empty()) GTEST_SKIP() << "sdcc is not installed";
    struct Case {
        const char* dialect;
        std::vector<std::string> args;
        bool c89;  // the definitions as well as the header
    };
    const Case cases[] = {
        {"sdcc", {"--encoding", "gbk"}, true},
        {"sdcc", {"--ascii", "--dp", "--digits", "4"}, true},
        {"sdcc",
         {"--chars", "'*/", "--glyph", "*=g", "--glyph", "/=beg", "--only", "anode", "--digits",
          "2"},
         true},
        {"keil", {"--ascii", "--digits", "3"}, false},
        {"c", {"--chars", "HLPU-", "--only", "cathode"}, false},
    };
    const std::string main_program =
        "#include \"seg.h\"\n#include \"seg.h\"\n\nvoid main(void) {\n}\n";
    for (const Case& c : cases) {
        for (const char* mode : {"--std-c89", "--std-sdcc89"}) {
            SCOPED_TRACE(std::string(c.dialect) + " " + c.args[0] + " " + mode);
            test::ScratchDir dir;
            std::vector<std::string> args = {"--dialect",   c.dialect,  "--header",
                                             dir / "seg.h", "--output", dir / "seg.c"};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const auto written = run_program(KAVELO_GEN_PATH, args);
            ASSERT_EQ(written.status, 0) << written.err;
            test::write_file(dir / "main.c", main_program);
            const auto compile = [&](const std::string& file, const std::string& std) {
                return run_program(KAVELO_SDCC_PATH,
                                   {"-mmcs51", std, "-Dcode=__code", "-c", "-I" + dir.path(),
                                    dir / file, "-o", dir / ""});
            };
            const auto header = compile("main.c", mode);
            EXPECT_EQ(header.status, 0) << header.err;
            const auto definitions = compile("seg.c", c.c89 ? mode : "--std-sdcc11");
            EXPECT_EQ(definitions.status, 0) << definitions.err;
        }
    }
}

}  // namespace
}  // namespace kavelo
