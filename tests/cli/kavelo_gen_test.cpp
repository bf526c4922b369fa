// kavelo-gen run as a user runs it: the built binary, its output bytes and
// exit statuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gbk.h"
#include "run_program.h"
#include "scratch_dir.h"

namespace kavelo {
namespace {

using test::gbk;
using test::run_program;
using Args = std::vector<std::string>;

// Hands back the exit status, standard output and standard error of one run, so the tests below
// can compare exact bytes, carriage returns included. It names no environment; tests that depend
// on the language use run_program_in instead.
test::ProgramResult gen(const Args& args) { return run_program(KAVELO_GEN_PATH, args); }

// Held in UTF-8; gbk() makes the bytes expected under --encoding gbk. c89_comment cuts off the two
// leading slashes and the final CR LF by position, so both have to stay if this text changes.
const std::string kCathodeHeader =
    "//定义【共阴数码管段码】数组      0    1    2    3    4    5    6    7    8    9    A    b    "
    "c"
    "    d    E    F \r\n";
// One space more than the cathode line before the 0: duan_yang is a letter longer than duan_yin,
// which moves its codes one column to the right.
const std::string kAnodeHeader =
    "//定义【共阳数码管段码】数组       0    1    2    3    4    5    6    7    8    9    A    b   "
    " "
    "c    d    E    F \r\n";

// Bit n of a code drives the segment wired to port bit n. The default map 01234567 puts a to g and
// dp on bits 0 to 7, so the digit 1, segments b and c, is 0x02 + 0x04 = 0x06.
const std::string kDefaultYin =
    "0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,0x07,0x7F,0x6F,0x77,0x7C,0x39,0x5E,0x79,0x71";
// A common anode display lights a segment on a 0 bit, so each code is the cathode code with its
// eight bits inverted: 0x3F becomes 0xC0.
const std::string kDefaultYang =
    "0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,0x88,0x83,0xC6,0xA1,0x86,0x8E";
// The map 76543210 puts a on bit 7 and dp on bit 0, which mirrors the default codes: 0x06
// (00000110) becomes 0x60 (01100000), while 0x66 reads the same both ways.
const std::string kReversedYin =
    "0xFC,0x60,0xDA,0xF2,0x66,0xB6,0xBE,0xE0,0xFE,0xF6,0xEE,0x3E,0x9C,0x7A,0x9E,0x8E";
const std::string kReversedYang =
    "0x03,0x9F,0x25,0x0D,0x99,0x49,0x41,0x1F,0x01,0x09,0x11,0xC1,0x63,0x85,0x61,0x71";

// A comment line of the window's in C89's form, as SDCC's gets it.
std::string c89_comment(const std::string& line) {
    // The four characters left out are the two slashes and the CR LF, which is put back after the
    // closing mark. The line must have at least four characters, as size() is unsigned and the
    // subtraction would wrap.
    return "/*" + line.substr(2, line.size() - 4) + "*/\r\n";
}

// Both arrays with their comment lines, declared as `type` name[16].
std::string table(const std::string& yin, const std::string& yang,
                  const std::string& type = "unsigned char code ") {
    // SDCC is recognised by the exact text of the type, trailing space included. Any other
    // spelling would get the // comment lines.
    const bool sdcc = type == "unsigned char __code ";
    // Three CR LF after the first array end its line and leave two empty ones. Nothing follows the
    // last "};", so callers add the CR LF that ends the program's output.
    return (sdcc ? c89_comment(kCathodeHeader) : kCathodeHeader) + type + "duan_yin[16]={" + yin +
           "};\r\n\r\n\r\n" + (sdcc ? c89_comment(kAnodeHeader) : kAnodeHeader) + type +
           "duan_yang[16]={" + yang + "};";
}

// Objects like these are initialised in the order they are defined in the file, so both tables
// must stay below the headers and code lists they are built from.
const std::string kDefaultTable = table(kDefaultYin, kDefaultYang);
const std::string kReversedTable = table(kReversedYin, kReversedYang);

TEST(KaveloGen, PrintsTheTableAndCrLf) {
    struct Case {
        Args args;
        std::string expected;
    };
    // The second case spells out the defaults and must give the same bytes as no arguments. The
    // last one shows that --name=value works and that the encoding's name may be in capitals. The
    // final CR LF can be added outside gbk() because ASCII bytes are the same in GBK.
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
    // Each code list takes 79 bytes (16 codes of 4 and 15 commas) whatever the pins, and a Chinese
    // character takes 2 in GBK. The comment lines come to 113 + 114 bytes, the arrays to 114 + 115
    // and the line ends between them to 6, which makes 462; the closing CR LF adds 2.
    EXPECT_EQ(gen({"--encoding", "gbk", "--pins", "53172064"}).out.size(), 462U + 2U);
}

// The declarations change with the dialect, and SDCC's comment lines are
// C89's; the rest stays the window's.
TEST(KaveloGen, DialectsChangeTheDeclarations) {
    struct Case {
        Args args;
        std::string expected;
    };
    // Keil's form equals the table printed without --dialect. Dialect names are accepted in
    // capitals too, and the order of the options makes no difference.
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
    // All three runs write the same file, and the order matters: the table replaces 2000 bytes,
    // and the short answer to --segments then replaces a whole table, so old text left at the end
    // would show.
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
        // The same arguments without --output give the expected bytes, so this test needs no copy
        // of each dialect's text.
        EXPECT_EQ(test::read_file(file), gen(args).out);
        // The folder must hold the one file after each run; a temporary file left beside it would
        // appear here.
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
    // is_character_file follows the link, so this checks that the name still leads to the device.
    // A regular file put in the link's place would fail here.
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
    // Status 3 is a file that cannot be written, 1 an invalid pin map and 2 a usage error. The
    // name with a line feed and an escape character must come back as \x0a and \x1b, which keeps
    // the message on one line. In the expected texts / binds tighter than +, so the path is joined
    // before the quotes are added.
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
        // Checked after each case, also where --output named another path: the old text is intact,
        // and the folder has gained neither a temporary file nor a missing parent folder.
        EXPECT_EQ(test::read_file(kept), "old");
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"folder", "kept.h"}));
    }
}

// An invalid map is said in terms of --pins, in the terminal's encoding
// whatever --encoding asks of the table.
// --output writes through a symbolic link, as the shell's > does: the link
// stays, its target gets the table.
TEST(KaveloGen, OutputFollowsSymbolicLinks) {
    namespace fs = std::filesystem;
    test::ScratchDir dir;
    fs::create_directory(dir / "sub");
    test::write_file(dir / "real.h", "OLD");
    // The target is stored as a bare name and resolved from the folder that holds the link, so it
    // works wherever the scratch folder is.
    fs::create_symlink("real.h", dir / "link.h");
    fs::create_symlink("link.h", dir / "chain.h");
    fs::create_symlink("../real.h", dir / "sub/up.h");  // relative to the link's folder
    // The target does not exist yet; writing through this link has to create made.h.
    fs::create_symlink("made.h", dir / "dangling.h");
    const std::string table = kDefaultTable + "\r\n";
    for (const char* link : {"link.h", "chain.h", "sub/up.h"}) {
        // Put back before each link, so a table written through the previous one cannot pass for
        // this one's.
        test::write_file(dir / "real.h", "OLD");
        const auto r = gen({"--output", dir / link});
        EXPECT_EQ(r.status, 0) << link << r.err;
        EXPECT_EQ(test::read_file(dir / "real.h"), table) << link;
        EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
    }
    EXPECT_EQ(gen({"--output", dir / "dangling.h"}).status, 0);
    EXPECT_EQ(test::read_file(dir / "made.h"), table);
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.h"));
    // The links are still listed beside their targets, made.h is the one new name, and no
    // temporary file is left in this folder.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"chain.h", "dangling.h", "link.h", "made.h",
                                                       "real.h", "sub"}));

    // A cycle of links is refused and nothing is made.
    test::ScratchDir loop;
    // Each link names the other, so following them never reaches a file; the run has to give up
    // with an error instead of looping.
    fs::create_symlink("b.h", loop / "a.h");
    fs::create_symlink("a.h", loop / "b.h");
    const auto r = gen({"--output", loop / "a.h"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "kavelo-gen: cannot write \"" + loop / "a.h" +
                         "\": Too many levels of symbolic links\n");
    EXPECT_EQ(loop.entries(), (std::vector<std::string>{"a.h", "b.h"}));
}

// A file the user may not write is refused although its folder would let the
// new file be renamed over it. Root may write any file, so as root the run is
// made as nobody, in a folder everyone may write, on a file of root's.
TEST(KaveloGen, OutputRefusesAFileTheUserMayNotWrite) {
    test::ScratchDir dir;
    const std::string file = dir / "ro.h";
    test::write_file(file, "old");
    Args command;
    if (geteuid() == 0) {
        if (std::string(KAVELO_SETPRIV_PATH).empty()) GTEST_SKIP() << "no setpriv to drop root";
        // User and group 65534 are nobody's, and the extra groups are dropped too, as one of them
        // might still grant access. setpriv runs what follows its own options, so the program's
        // path has to come last.
        command = {"--reuid=65534", "--regid=65534", "--clear-groups", KAVELO_GEN_PATH};
        // A trial run with --version: if nobody cannot reach or start the binary, the real run
        // would fail for that reason and say nothing about the file's permissions.
        if (test::run_program(KAVELO_SETPRIV_PATH,
                              {command[0], command[1], command[2], command[3], "--version"})
                .status != 0) {
            GTEST_SKIP() << "nobody cannot run " << KAVELO_GEN_PATH;
        }
        // The folder is opened to everyone and the file left writable by its owner, root, alone.
        // That way the file's own mode is the one obstacle; a closed folder would cause the same
        // message.
        chmod(dir.path().c_str(), 0777);
        chmod(file.c_str(), 0644);
    } else {
        // Without root the user owns the file, so taking away the write permission of everyone,
        // owner included, is enough.
        chmod(file.c_str(), 0444);
    }
    // For root this is setpriv's command line with --output added. Otherwise command is empty and
    // the run below goes through gen.
    Args args = command;
    args.insert(args.end(), {"--output", file});
    const auto r =
        geteuid() == 0 ? test::run_program(KAVELO_SETPRIV_PATH, args) : gen({"--output", file});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "kavelo-gen: cannot write \"" + file + "\": Permission denied\n");
    EXPECT_EQ(test::read_file(file), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ro.h"});
}

// A file size limit stops the run while it writes (SIGXFSZ): the temporary
// file goes with it and the old file stays.
TEST(KaveloGen, StoppedRunLeavesNoTemporaryFile) {
    test::ScratchDir dir;
    const std::string file = dir / "table.h";
    test::write_file(file, "old");
    // The words after the script become $0 and $@, so paths with spaces survive. The limit is
    // inherited through exec, which puts the program in the shell's place, so the signal reaches
    // the program itself.
    const auto r = test::run_program(
        "/bin/sh", {"-c", "ulimit -f 0 && exec \"$0\" \"$@\"", KAVELO_GEN_PATH, "--output", file});
    // Only failure is asked for, not a certain number, since a signal and not the program's own
    // exit ends the run.
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(test::read_file(file), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"table.h"});
}

TEST(KaveloGen, InvalidPinMapNamesThePin) {
    struct Case {
        Args args;
        std::string reason;  // after "kavelo-gen: "
    };
    // Length is counted in characters, not bytes: the full-width zero (3 bytes) and the emoji (4
    // bytes) each stand for one pin. In "99123456" pins a and b are equal, yet the range of pin a
    // is reported, so a pin's range is checked before it is compared with the others. The escape
    // character is shown as \x1b. The emoji has no GBK code but is still printed, as the message
    // stays UTF-8.
    const Case cases[] = {
        {{"--pins", "0123456"},
         "--pins needs eight digits, the port bits of pins a b c d e f g dp; 7 given"},
        {{"--pins", ""},
         "--pins needs eight digits, the port bits of pins a b c d e f g dp; 0 given"},
        {{"--pins", "0123456", "--encoding", "gbk"},
         "--pins needs eight digits, the port bits of pins a b c d e f g dp; 7 given"},
        {{"--pins", "01234566"}, "--pins: pins g and dp (digits 7 and 8) are both on port bit 6"},
        {{"--pins", "00000000", "--encoding", "gbk"},
         "--pins: pins a and b (digits 1 and 2) are both on port bit 0"},
        // Pin a is compared with every other pin before pin c's range is looked at.
        {{"--pins", "00912345"}, "--pins: pins a and b (digits 1 and 2) are both on port bit 0"},
        {{"--pins", "99123456"}, "--pins: pin a (digit 1) is \"9\"; a pin names a port bit 0-7"},
        {{"--pins", "01234568"}, "--pins: pin dp (digit 8) is \"8\"; a pin names a port bit 0-7"},
        {{"--pins", "0123456 "}, "--pins: pin dp (digit 8) is \" \"; a pin names a port bit 0-7"},
        {{"--pins", "０1234567"}, "--pins: pin a (digit 1) is \"０\"; a pin names a port bit 0-7"},
        {{"--pins", "0123456\xf0\x9f\x98\x80", "--encoding", "gbk"},
         "--pins: pin dp (digit 8) is \"\xf0\x9f\x98\x80\"; a pin names a port bit 0-7"},
        {{"--pins", "1234567\x1b", "--char", "1"},
         "--pins: pin dp (digit 8) is \"\\x1b\"; a pin names a port bit 0-7"},
        {{"--pins", "01234566", "--segments", "00000000"},
         "--pins: pins g and dp (digits 7 and 8) are both on port bit 6"},
    };
    for (const auto& c : cases) {
        const auto r = gen(c.args);
        EXPECT_EQ(r.status, 1) << c.args[1];
        EXPECT_EQ(r.out, "") << c.args[1];
        EXPECT_EQ(r.err, "kavelo-gen: " + c.reason + "\n");
    }
}

TEST(KaveloGen, UsageErrors) {
    // Nine digits are a usage error, status 2, while seven or none are an invalid map, status 1.
    // An option given twice is refused even if the parts would make eight digits together, and
    // --char X fails because no glyph is defined for it.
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
        // One line of reason, then one line pointing to --help, not the help itself.
        const auto first_end = r.err.find('\n');
        // This has to stop the test: with npos, first_end + 1 would wrap to 0 and the check below
        // would compare the whole text.
        ASSERT_NE(first_end, std::string::npos) << args[0];
        EXPECT_EQ(r.err.rfind("kavelo-gen: ", 0), 0U) << r.err;
        // Comparing all that follows the first line also proves that there is no third one.
        EXPECT_EQ(r.err.substr(first_end + 1),
                  "kavelo-gen: 'kavelo-gen --help' lists the options\n");
    }
}

// Messages and the help follow the locale: LC_ALL, then LC_MESSAGES, then LANG.
TEST(KaveloGen, SpeaksTheLanguageOfTheLocale) {
    const std::string english =
        "kavelo-gen: unknown argument \"--bogus\"\n"
        "kavelo-gen: 'kavelo-gen --help' lists the options\n";
    const std::string chinese =
        "kavelo-gen: 未知参数 \"--bogus\"\n"
        "kavelo-gen: “kavelo-gen --help”列出全部选项\n";
    // err is a reference, so english and chinese must be declared before the cases and outlive
    // them.
    struct Case {
        std::vector<std::string> environment;
        const std::string& err;
    };
    // The zh_SG and C.UTF-8 cases set two variables against each other to show which one wins.
    // zh_TW gets English, as the Chinese texts are for the zh_CN and zh_SG locales.
    const Case cases[] = {
        {{"LANG=zh_CN.UTF-8"}, chinese},
        {{"LANG=C"}, english},
        {{}, english},
        {{"LC_MESSAGES=zh_SG.UTF-8", "LANG=C"}, chinese},
        {{"LC_ALL=C.UTF-8", "LANG=zh_CN.UTF-8"}, english},
        {{"LANG=zh_TW.UTF-8"}, english},
    };
    for (const auto& c : cases) {
        const auto r = test::run_program_in(c.environment, KAVELO_GEN_PATH, {"--bogus"});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err) << (c.environment.empty() ? "" : c.environment[0]);
    }
    const std::vector<std::string> zh = {"LANG=zh_CN.UTF-8"};
    const auto help = test::run_program_in(zh, KAVELO_GEN_PATH, {"--help"});
    EXPECT_EQ(help.out.rfind("用法：kavelo-gen", 0), 0U) << help.out;
    // Option names are not translated, so they can be searched for in the Chinese help as well.
    EXPECT_NE(help.out.find("--digit-select"), std::string::npos);
    // --encoding is for the table; the message stays UTF-8.
    EXPECT_EQ(
        test::run_program_in(zh, KAVELO_GEN_PATH, {"--pins", "0123456", "--encoding", "gbk"}).err,
        "kavelo-gen: --pins 需要八个数字，依次为管脚 a b c d e f g dp 所接的端口位；实际给了 7 "
        "个\n");
    // The table itself does not change with the language.
    EXPECT_EQ(test::run_program_in(zh, KAVELO_GEN_PATH, {}).out, kDefaultTable + "\r\n");
}

// The refusals of the whole display, the third name, --ascii and the timer
// speak Chinese too.
TEST(KaveloGen, DisplayRefusalsInChinese) {
    struct Case {
        Args args;
        std::string line;
    };
    // The refresh case works out as 1 digit x 1 Hz = 1 interrupt a second; an 8051 at 12 MHz runs
    // 12,000,000 / 12 = 1,000,000 machine cycles in that time, far beyond the 65536 that a 16-bit
    // timer can count.
    const Case cases[] = {
        {{"--digits", "9"}, "--digits：应为 1 到 8 的位数，实际为 \"9\""},
        {{"--segment-port", "P4", "--scan", "--digits", "4"},
         "--segment-port：应为 P0、P1、P2 或 P3，实际为 \"P4\""},
        {{"--digits", "4", "--digit-pins", "0112"},
         "--digit-pins：端口位 1 在 \"0112\" 中给了两次"},
        {{"--header", "seg.h", "--format", "asm"},
         "--header：C 头文件声明的是 C 数组，不是 --format asm 的表"},
        {{"--names", "a,b,c"}, "--names：第三个名字属于 --digits N 的位选表"},
        {{"--ascii", "--chars", "12"}, "--ascii：这张表已含全部字符；请去掉 --chars"},
        {{"--scan", "--digits", "1", "--refresh", "1"},
         "--refresh：定时器 0 给不出晶振 12 MHz 下 1 位以 1 Hz 刷新（每秒 1 次中断）：每次中断要 "
         "1000000 个机器周期；定时器 0 最多计 65536 个"},
        {{"--scan", "--digits", "4", "--names", "display_tick,b"},
         "--scan：display_tick 会同时命名两样东西"},
    };
    const std::vector<std::string> zh = {"LANG=zh_CN.UTF-8"};
    for (const auto& c : cases) {
        const auto r = test::run_program_in(zh, KAVELO_GEN_PATH, c.args);
        EXPECT_EQ(r.status, 2) << c.line;
        // Only the first line is compared; the pointer to --help that follows a usage error is
        // covered by the tests above.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "kavelo-gen: " + c.line);
        EXPECT_EQ(r.out, "");
    }
}

// The reason a file cannot be written is kavelo-gen's own text, in the
// user's language like the rest of the line.
TEST(KaveloGen, FileErrorsInChinese) {
    namespace fs = std::filesystem;
    test::ScratchDir dir;
    test::write_file(dir / "kept.h", "old");
    fs::create_directory(dir / "folder");
    // A link to itself is the shortest cycle and gives the error for too many levels of links.
    fs::create_symlink("loop.h", dir / "loop.h");
    const std::pair<std::string, std::string> cases[] = {
        {dir / "missing/x.h", "没有这个文件或文件夹"},
        {dir / "folder", "这是一个文件夹"},
        {dir / "kept.h/x.h", "路径中有一项不是文件夹"},
        {dir / "loop.h", "符号链接的层数太多"},
    };
    const std::vector<std::string> zh = {"LANG=zh_CN.UTF-8"};
    for (const auto& [path, reason] : cases) {
        const auto r = test::run_program_in(zh, KAVELO_GEN_PATH, {"--output", path});
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, "kavelo-gen: 无法写入 \"" + path + "\"：" + reason + "\n");
    }
    // The header's failure too, and standard output's.
    const auto header = test::run_program_in(zh, KAVELO_GEN_PATH,
                                             {"--header", dir / "folder", "--output", dir / "x.c"});
    EXPECT_EQ(header.err, "kavelo-gen: 无法写入 \"" + dir / "folder" + "\"：这是一个文件夹\n");
    // Writes to /dev/full fail as on a full disk, so this reaches the failure of standard output
    // without filling anything. The program's path is the shell's $0.
    EXPECT_EQ(
        test::run_program_in(zh, "/bin/sh", {"-c", "exec \"$0\" > /dev/full", KAVELO_GEN_PATH}).err,
        "kavelo-gen: 无法写入标准输出\n");
    // x.c is absent: when the header cannot be written, the definitions are not written either.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"folder", "kept.h", "loop.h"}));
}

TEST(KaveloGen, HelpAndVersion) {
    const auto help = gen({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: kavelo-gen", 0), 0U);
    EXPECT_EQ(help.err, "");
    // The short form must print exactly the same help.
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
    // Bits are written from 7 down to 0, and a --segments pattern is in the order dp g f e d c b a
    // whatever the pins. With --pins 71234560 the pattern 00000111 lights a, b and c, which sit on
    // bits 7, 1 and 2: 0x80 + 0x02 + 0x04 = 0x86, inverted 0x79. A --glyph entry also overrides a
    // built-in character: 1=ef gives bits 4 and 5, 0x30.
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
        // The whole output is compared: four lines ending in a bare LF, unlike the table with its
        // CR LF.
        EXPECT_EQ(r.out, std::string("cathode bits: ") + c.cathode_bits +
                             "\ncathode code: " + c.cathode_code + "\nanode bits: " + c.anode_bits +
                             "\nanode code: " + c.anode_code + "\n");
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace
}  // namespace kavelo
