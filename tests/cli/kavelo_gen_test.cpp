// kavelo-gen run as a user runs it: the built binary, its output bytes and
// exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gbk.h"
#include "run_program.h"
#include "scratch_dir.h"

namespace kavelo {
namespace {

using test::gbk;
using test::run_program;
using Args = std::vector<std::string>;

test::ProgramResult gen(const Args& args) { return run_program(KAVELO_GEN_PATH, args); }

const std::string kCathodeHeader =
    "//定义【共阴数码管段码】数组      0    1    2    3    4    5    6    7    8    9    A    b    "
    "c"
    "    d    E    F \r\n";
const std::string kAnodeHeader =
    "//定义【共阳数码管段码】数组       0    1    2    3    4    5    6    7    8    9    A    b   "
    " "
    "c    d    E    F \r\n";

const std::string kDefaultYin =
    "0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,0x07,0x7F,0x6F,0x77,0x7C,0x39,0x5E,0x79,0x71";
const std::string kDefaultYang =
    "0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,0x88,0x83,0xC6,0xA1,0x86,0x8E";
const std::string kReversedYin =
    "0xFC,0x60,0xDA,0xF2,0x66,0xB6,0xBE,0xE0,0xFE,0xF6,0xEE,0x3E,0x9C,0x7A,0x9E,0x8E";
const std::string kReversedYang =
    "0x03,0x9F,0x25,0x0D,0x99,0x49,0x41,0x1F,0x01,0x09,0x11,0xC1,0x63,0x85,0x61,0x71";

// Both arrays with their comment lines, declared as `type` name[16].
std::string table(const std::string& yin, const std::string& yang,
                  const std::string& type = "unsigned char code ") {
    return kCathodeHeader + type + "duan_yin[16]={" + yin + "};\r\n\r\n\r\n" + kAnodeHeader + type +
           "duan_yang[16]={" + yang + "};";
}

const std::string kDefaultTable = table(kDefaultYin, kDefaultYang);
const std::string kReversedTable = table(kReversedYin, kReversedYang);

TEST(KaveloGen, PrintsTheTableAndCrLf) {
    struct Case {
        Args args;
        std::string expected;
    };
    const Case cases[] = {
        {{}, kDefaultTable + "\r\n"},
        {{"--encoding", "utf-8", "--pins", "01234567"}, kDefaultTable + "\r\n"},
        {{"--encoding", "gbk"}, gbk(kDefaultTable) + "\r\n"},
        {{"--encoding", "gbk", "--pins", "76543210"}, gbk(kReversedTable) + "\r\n"},
        {{"--pins=76543210", "--encoding=GBK"}, gbk(kReversedTable) + "\r\n"},
    };
    for (const auto& c : cases) {
        const auto r = gen(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.expected);
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(gen({"--encoding", "gbk", "--pins", "53172064"}).out.size(), 462U + 2U);
}

TEST(KaveloGen, DialectsChangeOnlyTheDeclarations) {
    struct Case {
        Args args;
        std::string expected;
    };
    const Case cases[] = {
        {{"--dialect", "keil"}, kDefaultTable},
        {{"--dialect", "sdcc"}, table(kDefaultYin, kDefaultYang, "unsigned char __code ")},
        {{"--dialect=c"}, table(kDefaultYin, kDefaultYang, "const unsigned char ")},
        {{"--dialect", "SDCC", "--pins", "76543210", "--encoding", "gbk"},
         gbk(table(kReversedYin, kReversedYang, "unsigned char __code "))},
        {{"--encoding", "gbk", "--dialect", "C", "--pins", "76543210"},
         gbk(table(kReversedYin, kReversedYang, "const unsigned char "))},
    };
    for (const auto& c : cases) {
        const auto r = gen(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.expected + "\r\n") << c.args[1];
        EXPECT_EQ(r.err, "");
    }
    // The codes of one character are no declaration.
    for (const char* dialect : {"sdcc", "c"}) {
        EXPECT_EQ(gen({"--char", "b", "--dialect", dialect}).out, gen({"--char", "b"}).out);
    }
}

TEST(KaveloGen, OutputFileHoldsWhatStandardOutputWould) {
    test::ScratchDir dir;
    const std::string file = dir / "segment_codes.h";
    // A longer old file: nothing of it may remain.
    test::write_file(file, std::string(2000, 'x'));
    const Args cases[] = {
        {"--dialect", "sdcc", "--encoding", "gbk", "--pins", "76543210"},
        {},
        {"--segments", "01000111"},
    };
    for (const auto& args : cases) {
        Args to_file = args;
        to_file.insert(to_file.end(), {"--output", file});
        const auto r = gen(to_file);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(test::read_file(file), gen(args).out);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"segment_codes.h"});
    }
    // "-" is standard output.
    EXPECT_EQ(gen({"--output", "-"}).out, kDefaultTable + "\r\n");
}

// A device cannot be replaced by a file; it is written as it is. Reached
// through a link in the scratch folder, so a fault replaces only the link.
TEST(KaveloGen, OutputToADeviceWritesIt) {
    test::ScratchDir dir;
    std::filesystem::create_symlink("/dev/null", dir / "null");
    const auto r = gen({"--output", dir / "null"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(std::filesystem::is_character_file(dir / "null"));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"null"});
}

TEST(KaveloGen, FailedOutputLeavesTheFileAsItWas) {
    test::ScratchDir dir;
    const std::string kept = dir / "kept.h";
    test::write_file(kept, "old");
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        Args args;
        int status;
        std::string reason;  // after "kavelo-gen: cannot write ", for status 3
    };
    const Case cases[] = {
        {{"--output", dir / "missing/kept.h"},
         3,
         "\"" + dir / "missing/kept.h" + "\": No such file or directory"},
        {{"--output", dir / "folder"}, 3, "\"" + dir / "folder" + "\": Is a directory"},
        {{"--output", kept + "/x.h"}, 3, "\"" + kept + "/x.h\": Not a directory"},
        {{"--output", dir / "new\nline/\x1b.h"},
         3,
         "\"" + dir / "new\\x0aline/\\x1b.h" + "\": No such file or directory"},
        // Runs that fail before writing do not touch it.
        {{"--output", kept, "--pins", "01234566"}, 1, ""},
        {{"--output", kept, "--dialect", "iar"}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto r = gen(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1];
        EXPECT_EQ(r.out, "");
        if (c.status == 3) {
            EXPECT_EQ(r.err, "kavelo-gen: cannot write " + c.reason + "\n");
        }
        EXPECT_EQ(test::read_file(kept), "old");
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"folder", "kept.h"}));
    }
}

TEST(KaveloGen, InvalidPinMapGivesTheEngineMessage) {
    const std::string range = "错误！ 管脚定义超出范围 0-7！\n";
    const std::string duplicate = "错误！ 管脚定义重复！\n";
    struct Case {
        Args args;
        std::string err;
    };
    const Case cases[] = {
        {{"--pins", "01234566"}, duplicate},
        {{"--pins", "00000000", "--encoding", "gbk"}, gbk(duplicate)},
        // Fewer characters leave the last boxes empty.
        {{"--pins", "0123456"}, range},
        {{"--pins", ""}, range},
        {{"--pins", "01234568"}, range},
        {{"--pins", "0123456 "}, range},
        // A multibyte character is one pin text of its own.
        {{"--pins", "０1234567"}, range},
        {{"--pins", "1234567中"}, range},
        // GBK has no code for it: the box shows "?".
        {{"--pins", "0123456\xf0\x9f\x98\x80"}, range},
        {{"--pins", "9912345", "--char", "1"}, range},
        {{"--pins", "01234566", "--segments", "00000000", "--encoding", "gbk"}, gbk(duplicate)},
    };
    for (const auto& c : cases) {
        const auto r = gen(c.args);
        EXPECT_EQ(r.status, 1) << c.args[1];
        EXPECT_EQ(r.out, "") << c.args[1];
        EXPECT_EQ(r.err, c.err) << c.args[1];
    }
}

TEST(KaveloGen, UsageErrors) {
    const Args cases[] = {
        {"--pins", "012345670"},
        {"--pins"},
        {"--pins", "\xff\x30"},
        {"--pins", "0123", "--pins", "4567"},
        {"--encoding", "latin1"},
        {"--char", "X"},
        {"--char", "10"},
        {"--segments", "0101"},
        {"--segments", "0000000x"},
        {"--dialect", "iar"},
        {"--dialect", "keil", "--dialect", "c"},
        {"--output", ""},
        {"--output"},
        {"--char", "1", "--segments", "00000000"},
        {"--bogus"},
        {"01234567"},
    };
    for (const auto& args : cases) {
        const auto r = gen(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        // One line of reason, then the usage.
        const auto first_end = r.err.find('\n');
        ASSERT_NE(first_end, std::string::npos) << args[0];
        EXPECT_EQ(r.err.rfind("kavelo-gen: ", 0), 0U) << r.err;
        EXPECT_EQ(r.err.find("usage: kavelo-gen"), first_end + 1) << r.err;
    }
}

TEST(KaveloGen, HelpAndVersion) {
    const auto help = gen({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: kavelo-gen", 0), 0U);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(gen({"-h"}).out, help.out);

    const auto version = gen({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kavelo-gen 1.0.0\n");
    EXPECT_EQ(version.err, "");
}

TEST(KaveloGen, CodesOfOneCharacterOrPattern) {
    struct Case {
        Args args;
        const char* cathode_bits;
        const char* cathode_code;
        const char* anode_bits;
        const char* anode_code;
    };
    const Case cases[] = {
        {{"--char", "7"}, "00000111", "0x07", "11111000", "0xF8"},
        {{"--char", "8"}, "01111111", "0x7F", "10000000", "0x80"},
        {{"--char", "c"}, "00111001", "0x39", "11000110", "0xC6"},
        {{"--char", "f"}, "01110001", "0x71", "10001110", "0x8E"},
        {{"--char", "0", "--pins", "76543210"}, "11111100", "0xFC", "00000011", "0x03"},
        {{"--segments", "01000111"}, "01000111", "0x47", "10111000", "0xB8"},
        {{"--pins", "71234560", "--segments", "00000111"}, "10000110", "0x86", "01111001", "0x79"},
        {{"--pins", "12345670", "--segments=00000110"}, "00001100", "0x0C", "11110011", "0xF3"},
        // The glyph set, the user's glyphs and segment letters.
        {{"--char", "H"}, "01110110", "0x76", "10001001", "0x89"},
        {{"--char", "a"}, "01110111", "0x77", "10001000", "0x88"},
        {{"--glyph", "1=ef", "--char", "1"}, "00110000", "0x30", "11001111", "0xCF"},
        {{"--char", "x", "--glyph", "x=bcefg"}, "01110110", "0x76", "10001001", "0x89"},
        {{"--segments", "bcefg"}, "01110110", "0x76", "10001001", "0x89"},
        {{"--segments", "dp", "--pins", "76543210"}, "00000001", "0x01", "11111110", "0xFE"},
    };
    for (const auto& c : cases) {
        const auto r = gen(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, std::string("cathode bits: ") + c.cathode_bits +
                             "\ncathode code: " + c.cathode_code + "\nanode bits: " + c.anode_bits +
                             "\nanode code: " + c.anode_code + "\n");
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
}  // namespace kavelo
