// The whole display: digit-select tables, --dp, --only, --header and --ascii,
// from the built kavelo-gen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "array_list.h"
#include "run_program.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using Args = std::vector<std::string>;

// Runs the built program as a child process, so the tests see only what a user sees: the exit
// status, standard output and standard error, plus files written to a scratch directory.
test::ProgramResult gen(const Args& args) { return test::run_program(KAVELO_GEN_PATH, args); }

// The buffer holds "0x", two digits and the terminator, so a code must fit in a byte. snprintf
// would cut a wider value short without an error: 0x1FF would come out as "0x1F".
std::string hex(unsigned code) {
    char text[5];
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

// Joins with a bare comma because array_list returns the text between the braces untouched and the
// two are compared as strings: {0x3F, 0x06} gives "0x3F,0x06". An empty list gives "", which is
// also array_list's answer for an array it cannot find, so callers pass at least one code.
std::string hex_list(const std::vector<unsigned>& codes) {
    std::string list;
    for (const unsigned code : codes) list += (list.empty() ? "" : ",") + hex(code);
    return list;
}

using test::array_list;

TEST(DigitSelect, TablesOfTheWiring) {
    struct Case {
        Args args;
        std::string expected;
    };
    // In direct mode an entry drives one port bit to the active level and leaves the rest at the
    // other. With pins 765 and the default low level, the first digit clears bit 7 of 0xFF, giving
    // 0x7F. In decoder mode the entry is the digit's index spread over the three pins: index 5 is
    // binary 101, so pins 234 set bits 2 and 4, giving 0x14. "HIGH" also shows that the level is
    // read without regard to case.
    const Case cases[] = {
        {{"--digits", "4"}, "0xFE,0xFD,0xFB,0xF7"},
        {{"--digits", "4", "--digit-on", "high"}, "0x01,0x02,0x04,0x08"},
        {{"--digits", "3", "--digit-pins", "765"}, "0x7F,0xBF,0xDF"},
        {{"--digits", "8", "--digit-select", "decoder", "--digit-pins", "234"},
         "0x00,0x04,0x08,0x0C,0x10,0x14,0x18,0x1C"},
        {{"--digits", "1"}, "0xFE"},
        {{"--digits", "8", "--digit-pins", "07162534", "--digit-on", "HIGH"},
         "0x01,0x80,0x02,0x40,0x04,0x20,0x08,0x10"},
        // Five digits of a decoder on P.5 P.6 P.7: the index, lowest bit on P.5.
        {{"--digits", "5", "--digit-select", "decoder", "--digit-pins", "567"},
         "0x00,0x20,0x40,0x60,0x80"},
    };
    for (const auto& c : cases) {
        // The assertion ends the test at the first run that fails, before array_list looks for a
        // table in the output of a refused call.
        const auto r = gen(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(array_list(r.out, "wei_ma"), c.expected);
    }
}

// Compares raw text, so the CRLF line ends, the column spacing and the blank lines between tables
// are all part of the expectation. Digits are numbered from 1 in the comment line.
TEST(DigitSelect, LayoutInCAndBothAssemblers) {
    const std::string digits_c =
        "//定义【数码管位选码】数组     1    2    3 \r\n"
        "unsigned char code wei_ma[3]={0xFE,0xFD,0xFB};\r\n";
    const auto c = gen({"--digits", "3"});
    ASSERT_EQ(c.status, 0) << c.err;
    // 0x8E is the last common-anode code of the default set, F: 0x71 inverted. Starting the match
    // there pins the order of the tables as well, with digit select last and two empty lines
    // before it.
    EXPECT_TRUE(c.out.ends_with("0x8E};\r\n\r\n\r\n" + digits_c)) << c.out;

    // The third of --names renames the digit-select table. A51 needs a hexadecimal number to begin
    // with a decimal digit, hence 0FEH and not FEH.
    const auto a51 = gen({"--format", "asm", "--digits", "2", "--names", "seg_k,seg_a,sel"});
    EXPECT_TRUE(
        a51.out.ends_with("\r\n\r\n;定义【数码管位选码】数组\r\nsel:\r\n"
                          ";                1    2\r\n"
                          "        DB      0FEH,0FDH\r\n"))
        << a51.out;
    // The double colon is how sdas makes a label global, so that other modules can link to the
    // table; numbers take the C form here.
    const auto sdas = gen({"--format", "asm", "--dialect", "sdcc", "--digits", "2"});
    EXPECT_TRUE(
        sdas.out.ends_with("\r\n\r\n;定义【数码管位选码】数组\r\nwei_ma::\r\n"
                           ";                1    2\r\n"
                           "        .db     0xFE,0xFD\r\n"))
        << sdas.out;
}

TEST(DecimalPointAndOnly, CodesUnderTheWiring) {
    for (const std::string pins : {"01234567", "53172064"}) {
        SCOPED_TRACE(pins);
        std::vector<unsigned> lit;
        std::vector<unsigned> lit_anode;
        for (std::size_t k = 0; k < test::kStandardCodes.size(); ++k) {
            // The decimal point is added to the segment code before the wiring is applied, so it
            // moves to its port bit along with the other segments. Setting bit 7 afterwards would
            // hit whichever segment a permuted wiring puts there.
            lit.push_back(test::wired(pins, test::kStandardCodes[k] | 0x80));
            // The mask drops the upper bits that ~ sets in an unsigned. Without it hex would
            // receive 0xFFFFFF40 for 0xBF and cut it to "0xFF".
            lit_anode.push_back(~lit.back() & 0xFFU);
        }
        const auto both = gen({"--dp", "--pins", pins});
        ASSERT_EQ(both.status, 0) << both.err;
        EXPECT_EQ(array_list(both.out, "duan_yin"), hex_list(lit));
        EXPECT_EQ(array_list(both.out, "duan_yang"), hex_list(lit_anode));

        const auto anode = gen({"--dp", "--pins", pins, "--only", "anode"});
        // Searches the whole output, so a leftover comment or declaration naming the cathode array
        // would fail too, not just its codes.
        EXPECT_EQ(anode.out.find("duan_yin"), std::string::npos);
        EXPECT_EQ(array_list(anode.out, "duan_yang"), hex_list(lit_anode));
    }
    // One array alone keeps its layout, and ends as the whole table does.
    const auto cathode = gen({"--only", "Cathode", "--chars", "1."});
    // Equality instead of a search shows that no separator lines trail the single array. The
    // mixed-case "Cathode" is accepted like "cathode".
    EXPECT_EQ(cathode.out,
              "//定义【共阴数码管段码】数组     1    . \r\n"
              "unsigned char code duan_yin[2]={0x06,0x80};\r\n");
}

TEST(Header, DeclaresWhatTheDefinitionsHold) {
    test::ScratchDir dir;
    const auto r = gen({"--dialect", "sdcc", "--digits", "2", "--only", "anode", "--chars", "01",
                        "--header", dir / "seg-codes.h", "--output", dir / "seg.c"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(test::read_file(dir / "seg-codes.h"),
              "#ifndef SEG_CODES_H\r\n#define SEG_CODES_H\r\n\r\n"
              "#define DUAN_YANG_LEN 2\r\n#define WEI_MA_LEN 2\r\n\r\n"
              "extern unsigned char __code duan_yang[DUAN_YANG_LEN];\r\n"
              "extern unsigned char __code wei_ma[WEI_MA_LEN];\r\n\r\n#endif\r\n");
    EXPECT_EQ(test::read_file(dir / "seg.c"),
              "#include \"seg-codes.h\"\r\n\r\n"
              "/*定义【共阳数码管段码】数组      0    1 */\r\n"
              "unsigned char __code duan_yang[2]={0xC0,0xF9};\r\n\r\n\r\n"
              "/*定义【数码管位选码】数组     1    2 */\r\n"
              "unsigned char __code wei_ma[2]={0xFE,0xFD};\r\n");

    // The definitions may go to standard output, the header to its file.
    const auto keil = gen({"--chars", "0", "--header", dir / "k.h"});
    EXPECT_TRUE(keil.out.starts_with("#include \"k.h\"\r\n\r\n//")) << keil.out;
    EXPECT_NE(
        test::read_file(dir / "k.h").find("extern unsigned char code duan_yin[DUAN_YIN_LEN];"),
        std::string::npos);
}

// The header and the definitions are replaced together or not at all.
TEST(Header, FailedDefinitionsLeaveTheHeaderAsItWas) {
    test::ScratchDir dir;
    const std::string folder = dir / "folder";
    ASSERT_EQ(test::run_program("/bin/mkdir", {folder}).status, 0);
    test::write_file(dir / "old.h", "old");
    const auto kept = gen({"--header", dir / "old.h", "--output", folder});
    EXPECT_EQ(kept.status, 3);
    EXPECT_EQ(test::read_file(dir / "old.h"), "old");
    const auto fresh = gen({"--header", dir / "new.h", "--output", folder});
    EXPECT_EQ(fresh.status, 3);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"folder", "old.h"}));
    // The header that cannot be written leaves the definitions alone.
    test::write_file(dir / "old.c", "old");
    EXPECT_EQ(gen({"--header", folder, "--output", dir / "old.c"}).status, 3);
    EXPECT_EQ(test::read_file(dir / "old.c"), "old");
}

// Runs kavelo-gen with its standard output a pipe whose reader is gone, with
// SIGPIPE at its default action or ignored: the wait status.
int run_into_closed_pipe(const Args& args, bool ignore_sigpipe) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    close(ends[0]);
    std::vector<std::string> strings = {KAVELO_GEN_PATH};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], 1);
        close(ends[1]);
        std::signal(SIGPIPE, ignore_sigpipe ? SIG_IGN : SIG_DFL);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(ends[1]);
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    return status;
}

// Whatever ends the run, the header and the definitions both get their new
// texts or both keep their old ones: a file size limit that the definitions
// exceed and the header does not, or standard output failing under a header.
TEST(Header, AStoppedRunLeavesBothFilesAsTheyWere) {
    test::ScratchDir dir;
    test::write_file(dir / "display.h", "old header");
    test::write_file(dir / "display.c", "old definitions");
    const auto unchanged = [&](const std::string& what) {
        EXPECT_EQ(test::read_file(dir / "display.h"), "old header") << what;
        EXPECT_EQ(test::read_file(dir / "display.c"), "old definitions") << what;
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"display.c", "display.h"})) << what;
    };
    // The --ascii definitions take some 2 KB, the header some 200 bytes; ulimit
    // -f counts blocks of 1024 bytes.
    const Args args = {"--ascii", "--header", dir / "display.h"};
    Args to_file = args;
    to_file.insert(to_file.end(), {"--output", dir / "display.c"});
    std::vector<std::string> limited = {"-c", "ulimit -f 1 && exec \"$0\" \"$@\"", KAVELO_GEN_PATH};
    limited.insert(limited.end(), to_file.begin(), to_file.end());
    EXPECT_EQ(test::run_program("/bin/sh", limited).status, -1);  // ended by SIGXFSZ
    unchanged("ulimit -f 1");

    std::vector<std::string> full = {"-c", "exec \"$0\" \"$@\" > /dev/full", KAVELO_GEN_PATH};
    full.insert(full.end(), args.begin(), args.end());
    const auto r = test::run_program("/bin/sh", full);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "kavelo-gen: cannot write to standard output\n");
    unchanged("/dev/full");

    const int killed = run_into_closed_pipe(args, false);
    EXPECT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGPIPE) << killed;
    unchanged("SIGPIPE");
    const int failed = run_into_closed_pipe(args, true);
    EXPECT_TRUE(WIFEXITED(failed) && WEXITSTATUS(failed) == 3) << failed;
    unchanged("EPIPE");

    // A run that ends well replaces both.
    ASSERT_EQ(gen(to_file).status, 0);
    EXPECT_TRUE(test::read_file(dir / "display.h").starts_with("#ifndef DISPLAY_H"));
    EXPECT_TRUE(test::read_file(dir / "display.c").starts_with("#include \"display.h\""));
}

// The definitions include the header, so one file for both would include
// itself, however the two names reach it, and whether or not it exists yet.
TEST(Header, RefusesTheFileOfTheDefinitions) {
    namespace fs = std::filesystem;
    test::ScratchDir dir;
    fs::create_directory(dir / "sub");
    fs::create_symlink("x.h", dir / "link.h");  // dangling: writing it makes x.h
    fs::create_symlink("sub", dir / "folder");  // a link to a folder
    test::write_file(dir / "sub/old.c", "old");
    fs::create_hard_link(dir / "sub/old.c", dir / "sub/other.c");
    const std::vector<std::string> before = dir.entries();
    const std::pair<std::string, std::string> same[] = {
        {dir / "./x.h", dir / "x.h"},
        {dir / "sub/../x.h", dir / "x.h"},
        {dir / "link.h", dir / "x.h"},
        {dir / "folder/y.h", dir / "sub/y.h"},
        {dir / "folder/../sub/y.h", dir / "sub/y.h"},
        {dir / "sub/old.c", dir / "sub//old.c"},
        {dir / "sub/other.c", dir / "sub/old.c"},
    };
    for (const auto& [header, output] : same) {
        const auto r = gen({"--header", header, "--output", output});
        EXPECT_EQ(r.status, 2) << header;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
                  "kavelo-gen: --header: the header and --output name the same file")
            << header;
        EXPECT_EQ(dir.entries(), before);
        EXPECT_EQ(test::read_file(dir / "sub/old.c"), "old");
    }

    // Another file of the same name: #include "x.h" would find the definitions first.
    const auto named = gen({"--header", dir / "sub/x.h", "--output", dir / "x.h"});
    EXPECT_EQ(named.status, 2);
    EXPECT_EQ(named.err.substr(0, named.err.find('\n')),
              "kavelo-gen: --header: the definitions include the header as \"x.h\", which is the "
              "name of their own file");
    EXPECT_EQ(dir.entries(), before);
}

// The printable ASCII characters in seven segments, a on bit 0 .. g on bit 6,
// dp on bit 7, written here from the forms the docs show: 0x20 first. The
// forms of the marks and small letters the glyph set lacks are spelt out.
constexpr std::array<unsigned, 95> kAsciiCodes = {
    0x00, 0x82, 0x22, 0x00, 0x00, 0x00, 0x00, 0x20,  //   ! (b dp) " # $ % & '
    0x39, 0x0F, 0x00, 0x00, 0x80, 0x40, 0x80, 0x52,  // ( ) * + , - . /
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,  // 0 - 7
    0x7F, 0x6F, 0x00, 0x00, 0x00, 0x48, 0x00, 0x53,  // 8 9 : ; < = > ?
    0x00, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71, 0x3D,  // @ A B C D E F G
    0x76, 0x06, 0x1E, 0x75, 0x38, 0x37, 0x54, 0x3F,  // H I J K L M N O
    0x73, 0x67, 0x50, 0x6D, 0x78, 0x3E, 0x3E, 0x2A,  // P Q R S T U V W
    0x76, 0x6E, 0x5B, 0x39, 0x64, 0x0F, 0x23, 0x08,  // X Y Z [ \ ] ^ (a b f) _
    0x00, 0x77, 0x7C, 0x58, 0x5E, 0x79, 0x71, 0x3D,  // ` a b c (d e g) d e f g
    0x74, 0x04, 0x1E, 0x75, 0x38, 0x37, 0x54, 0x5C,  // h i (c) j k l m n o
    0x73, 0x67, 0x50, 0x6D, 0x78, 0x1C, 0x1C, 0x2A,  // p q r s t u v (c d e) w
    0x76, 0x6E, 0x5B, 0x39, 0x30, 0x0F, 0x01,        // x y z { (as [) | } (as ]) ~ (a)
};

TEST(Ascii, OneEntryForEachPrintableCharacter) {
    std::vector<unsigned> codes(kAsciiCodes.begin(), kAsciiCodes.end());
    const auto r = gen({"--ascii", "--only", "cathode", "--dialect", "c"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("const unsigned char duan_yin[95]={"), std::string::npos);
    EXPECT_EQ(array_list(r.out, "duan_yin"), hex_list(codes));

    // --glyph overrides its entry, and the other case's where that has no
    // form of its own; --dp lights every entry.
    codes['c' - 0x20] = 0x39;  // a d e f
    codes['~' - 0x20] = 0x40;  // g
    codes['X' - 0x20] = 0x49;  // a d g
    codes['x' - 0x20] = 0x49;
    codes['V' - 0x20] = 0x22;  // b f
    for (unsigned& code : codes) code |= 0x80;
    const auto mine = gen({"--ascii", "--glyph", "c=adef", "--glyph", "~=g", "--glyph", "X=adg",
                           "--glyph", "V=bf", "--dp"});
    EXPECT_EQ(array_list(mine.out, "duan_yin"), hex_list(codes));
}

// Every refusal exits 2 before anything is written.
TEST(DisplayOptions, RefusalsWriteNothing) {
    test::ScratchDir dir;
    const std::string kept = dir / "seg.c";
    const std::string header = dir / "seg.h";
    // The output file exists beforehand with known content, so a refusal that truncated or
    // replaced it would be noticed.
    test::write_file(kept, "old");
    struct Case {
        Args args;
        std::string reason;  // the first line of standard error
    };
    // Each case breaks one rule and fixes the exact message. A decoder takes three pins whatever
    // the digit count, so four pins for eight digits are refused. With --header, an array named
    // seg claims the macro SEG_LEN, so a second array cannot bear that name.
    const Case cases[] = {
        {{"--digits", "0"}, "--digits: expected a number of digits from 1 to 8, got \"0\""},
        {{"--digits", "9"}, "--digits: expected a number of digits from 1 to 8, got \"9\""},
        {{"--digits", "04"}, "--digits: expected a number of digits from 1 to 8, got \"04\""},
        {{"--digits", "4", "--digit-pins", "012"},
         "--digit-pins: expected 4 port bits 0-7 (one for each of the 4 digits), got \"012\""},
        {{"--digits", "2", "--digit-pins", "08"},
         "--digit-pins: expected 2 port bits 0-7 (one for each of the 2 digits), got \"08\""},
        {{"--digits", "3", "--digit-pins", "121"},
         "--digit-pins: port bit 1 given twice in \"121\""},
        {{"--digits", "8", "--digit-select", "decoder", "--digit-pins", "0123"},
         "--digit-pins: expected 3 port bits 0-7 (the three inputs of the decoder, lowest bit "
         "first), got \"0123\""},
        {{"--digits", "4", "--digit-select", "decoder", "--digit-on", "high"},
         "--digit-on: a decoder takes the digit's index, and its outputs set the level"},
        {{"--digit-pins", "0123"}, "--digit-pins: give the number of digits with --digits N"},
        {{"--digit-on", "high"}, "--digit-on: give the number of digits with --digits N"},
        {{"--digits", "2", "--digit-on", "up"}, "--digit-on: expected low or high, got \"up\""},
        {{"--digits", "2", "--digit-select", "mux"},
         "--digit-select: expected direct or decoder, got \"mux\""},
        {{"--digits", "2", "--digits", "3"}, "--digits given twice"},
        {{"--digits", "2", "--names", "k,a,k"},
         "--names: the digit-select table needs a name of its own"},
        {{"--digits", "2", "--names", "k,a,int"},
         "--names: \"int\" cannot name an array here: it is a keyword of the compiler"},
        {{"--only", "both"}, "--only: expected cathode or anode, got \"both\""},
        {{"--dp", "--dp"}, "--dp given twice"},
        {{"--dp", "--char", "1"},
         "--dp: --char and --segments print the codes of one pattern, no table"},
        {{"--ascii", "--chars", "01"}, "--ascii: the table holds every character; drop --chars"},
        {{"--ascii", "--glyph", "°=abfg"},
         "--glyph \"°\": --ascii has entries for the characters 0x20 to 0x7E only"},
        {{"--header", header, "--format", "asm"},
         "--header: a C header declares C arrays, not --format asm tables"},
        {{"--header", kept}, "--header: the header and --output name the same file"},
        {{"--header", dir / "a\"b.h"},
         "--header: \"a\"b.h\" cannot stand in an #include line (a quote or a control "
         "character)"},
        {{"--header", dir / "\xff.h"}, "--header: the file name is not valid UTF-8"},
        {{"--header", dir / "x/"}, "--header: expected the name of a file, got \"" + dir / "x/\""},
        {{"--header", header, "--names", "seg,SEG_LEN"}, "--header: SEG_LEN would name two things"},
        {{"--header", dir / "\xf0\x9f\x98\x80.h", "--encoding", "gbk"},
         "--header: GBK has no code for a character of the file name \"" +
             dir / "\xf0\x9f\x98\x80.h\""},
    };
    for (const auto& c : cases) {
        Args args = c.args;
        // Every case gets the same --output, which is what makes the case with kept as its header
        // name one file twice.
        args.insert(args.end(), {"--output", kept});
        const auto r = gen(args);
        EXPECT_EQ(r.status, 2) << c.reason;
        EXPECT_EQ(r.out, "");
        // Only the first line of standard error is compared, leaving the program free to print
        // further lines after the reason.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "kavelo-gen: " + c.reason);
        EXPECT_EQ(test::read_file(kept), "old");
        // seg.c must be the sole entry: no header, not even for the cases that name a usable one,
        // and no temporary file.
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"seg.c"});
    }
}

}  // namespace
}  // namespace kavelo
