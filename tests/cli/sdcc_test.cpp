// The sdcc dialect compiles with SDCC for the 8051 as it is, and holds the codes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "scratch_dir.h"

namespace kavelo {
namespace {

using test::run_program;

// The .db bytes SDCC lists under an array's label, as "0x3f" etc.
std::vector<std::string> array_bytes(const std::string& assembly, const std::string& label) {
    std::vector<std::string> bytes;
    const auto at = assembly.find(label + ":");
    if (at == std::string::npos) return bytes;
    std::istringstream lines(assembly.substr(at));
    std::string line;
    std::getline(lines, line);  // the label itself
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

TEST(Sdcc, SdccDialectCompilesWithoutDefines) {
    if (std::string(KAVELO_SDCC_PATH).empty()) GTEST_SKIP() << "sdcc is not installed";
    struct Case {
        const char* pins;
        const char* yin;
        const char* yang;
    };
    const Case cases[] = {
        {"01234567",
         "0x3f,0x06,0x5b,0x4f,0x66,0x6d,0x7d,0x07,0x7f,0x6f,0x77,0x7c,0x39,0x5e,0x79,0x71",
         "0xc0,0xf9,0xa4,0xb0,0x99,0x92,0x82,0xf8,0x80,0x90,0x88,0x83,0xc6,0xa1,0x86,0x8e"},
        {"76543210",
         "0xfc,0x60,0xda,0xf2,0x66,0xb6,0xbe,0xe0,0xfe,0xf6,0xee,0x3e,0x9c,0x7a,0x9e,0x8e",
         "0x03,0x9f,0x25,0x0d,0x99,0x49,0x41,0x1f,0x01,0x09,0x11,0xc1,0x63,0x85,0x61,0x71"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pins);
        const auto table = run_program(
            KAVELO_GEN_PATH, {"--dialect", "sdcc", "--encoding", "gbk", "--pins", c.pins});
        ASSERT_EQ(table.status, 0);

        // The pasted text followed by a function that uses both arrays, so the
        // compiler keeps them.
        test::ScratchDir dir;
        test::write_file(dir / "table.c", table.out +
                                              "unsigned char pick(unsigned char i) { return "
                                              "duan_yin[i & 15] ^ duan_yang[i & 15]; }\r\n");
        const auto compiled =
            run_program(KAVELO_SDCC_PATH, {"-mmcs51", "-c", dir / "table.c", "-o", dir / ""});
        EXPECT_EQ(compiled.status, 0) << compiled.err;

        const std::string assembly = test::read_file(dir / "table.asm");
        EXPECT_EQ(array_bytes(assembly, "_duan_yin"), split(c.yin));
        EXPECT_EQ(array_bytes(assembly, "_duan_yang"), split(c.yang));
    }
}

}  // namespace
}  // namespace kavelo
