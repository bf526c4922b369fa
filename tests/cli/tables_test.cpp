// Tables of any characters: the glyph set, the user's glyphs, the array names
// and the assembler formats, from the built kavelo-gen.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "array_list.h"
#include "gbk.h"
#include "glyph_codes.h"
#include "run_program.h"
#include "scratch_dir.h"
#include "wired_codes.h"

namespace kavelo {
namespace {

using test::gbk;
using Args = std::vector<std::string>;

test::ProgramResult gen(const Args& args) { return test::run_program(KAVELO_GEN_PATH, args); }

// Five characters hold "0x", two digits and the terminator, so `code` must not exceed 0xFF. The
// digits are upper case as in the generated C tables; the text is compared as it stands.
std::string hex(unsigned code) {
    char text[5];
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

// The cathode and anode lists "0x..,0x.." of glyph codes under a wiring.
std::string code_list(const std::vector<unsigned>& codes, const std::string& pins, bool anode) {
    std::string list;
    for (const unsigned code : codes) {
        if (!list.empty()) list += ',';
        const unsigned cathode = test::wired(pins, code);
        // The anode code is the cathode code inverted. ~ also sets the bits above the byte, so the
        // mask is needed: 0x76 becomes 0x89.
        list += hex(anode ? ~cathode & 0xFFU : cathode);
    }
    return list;
}

using test::array_list;

TEST(Tables, GlyphSetMatchesTheSegmentsOfEachGlyph) {
    // All glyphs go into one --chars argument, and `codes` is filled in the same order, so entry k
    // of the table belongs to glyph k.
    std::string characters;
    std::vector<unsigned> codes;
    for (const auto& glyph : test::kGlyphCodes) {
        characters += glyph.character;
        codes.push_back(glyph.code);
    }
    // Segment a on pin 0, the reverse, and a scrambled order. The reverse mirrors the byte: C is
    // 0x39 under the first and 0x9C under the second.
    for (const std::string pins : {"01234567", "76543210", "53172064"}) {
        SCOPED_TRACE(pins);
        const auto r = gen({"--chars", characters, "--pins", pins});
        ASSERT_EQ(r.status, 0) << r.err;
        // The array size counts glyphs, not bytes of the argument, which differ as soon as a
        // character takes several bytes in UTF-8.
        const std::string size = "[" + std::to_string(codes.size()) + "]";
        EXPECT_EQ(array_list(r.out, "duan_yin"), code_list(codes, pins, false));
        EXPECT_EQ(array_list(r.out, "duan_yang"), code_list(codes, pins, true));
        EXPECT_NE(r.out.find("duan_yin" + size), std::string::npos);
    }
    // Each alone through --char, under the default wiring.
    for (const auto& glyph : test::kGlyphCodes) {
        const auto r = gen({"--char", std::string(glyph.character)});
        EXPECT_EQ(r.status, 0) << glyph.character;
        // The line end is part of the search, so nothing may follow the code on its line.
        EXPECT_NE(r.out.find("cathode code: " + hex(glyph.code) + "\n"), std::string::npos)
            << glyph.character;
    }
}

TEST(Tables, StandardCharactersGiveTheDefaultTableByteForByte) {
    // The equality has to hold under the default options, under another wiring and encoding, and
    // under the other dialect, since each of them alters the output.
    for (const Args& options : {Args{}, Args{"--pins", "76543210", "--encoding", "gbk"},
                                Args{"--dialect", "sdcc", "--pins", "53172064"}}) {
        Args with_chars = options;
        // These are the sixteen characters of the default table in its order, with b, c and d in
        // lower case; the labels of the comment line come from them, so the case matters to a byte
        // comparison.
        with_chars.insert(with_chars.end(), {"--chars", "0123456789AbcdEF"});
        const auto plain = gen(options);
        ASSERT_EQ(plain.status, 0);
        // Whole outputs are compared, comment lines and line ends included. The status of the
        // plain run is checked first, so that two failed runs with empty output do not count as
        // equal.
        EXPECT_EQ(gen(with_chars).out, plain.out);
        // The default names, given, change nothing either.
        with_chars.insert(with_chars.end(), {"--names", "duan_yin,duan_yang", "--format", "c"});
        EXPECT_EQ(gen(with_chars).out, plain.out);
    }
}

// The layout of a table of five characters: each label stands above the "x"
// of its entry in the Keil declaration. SDCC's comment lines are C89's.
TEST(Tables, LayoutOfOtherCharactersAndNames) {
    struct Case {
        Args args;
        std::string expected;
    };
    // The gap before the first label grows with the array's name: five spaces for duan_yin, six
    // for duan_yang, thirteen for mirrored_cathode. One-letter names would put the label inside
    // the comment's own text, so a single space is left. In the last case --glyph redefines 1 as
    // segments e and f, bits 4 and 5, hence 0x30; r has e, g and dp, bits 4, 6 and 7, hence 0xD0.
    const Case cases[] = {
        {{"--chars", "HLPU-"},
         "//定义【共阴数码管段码】数组     H    L    P    U    - \r\n"
         "unsigned char code duan_yin[5]={0x76,0x38,0x73,0x3E,0x40};\r\n\r\n\r\n"
         "//定义【共阳数码管段码】数组      H    L    P    U    - \r\n"
         "unsigned char code duan_yang[5]={0x89,0xC7,0x8C,0xC1,0xBF};\r\n"},
        // A degree sign takes two columns, as in a GBK editor.
        {{"--chars", "°C", "--names", "k,a", "--dialect", "sdcc", "--pins", "76543210"},
         "/*定义【共阴数码管段码】数组 °   C */\r\n"
         "unsigned char __code k[2]={0xC6,0x9C};\r\n\r\n\r\n"
         "/*定义【共阳数码管段码】数组 °   C */\r\n"
         "unsigned char __code a[2]={0x39,0x63};\r\n"},
        {{"--chars", "1r", "--glyph", "1=ef", "--glyph=r=egdp", "--names",
          "mirrored_cathode,mirrored_anode", "--dialect", "c"},
         "//定义【共阴数码管段码】数组             1    r \r\n"
         "const unsigned char mirrored_cathode[2]={0x30,0xD0};\r\n\r\n\r\n"
         "//定义【共阳数码管段码】数组           1    r \r\n"
         "const unsigned char mirrored_anode[2]={0xCF,0x2F};\r\n"},
    };
    for (const auto& c : cases) {
        const auto r = gen(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected);
        // The GBK run must give the same text, only converted; the layout may not shift with the
        // encoding.
        Args as_gbk = c.args;
        as_gbk.insert(as_gbk.end(), {"--encoding", "gbk"});
        EXPECT_EQ(gen(as_gbk).out, gbk(c.expected));
    }
}

TEST(Tables, AssemblerTables) {
    struct Case {
        Args args;
        std::string expected;
    };
    // A51 reads a number only if it starts with a digit, so each byte has a leading 0, as in 0C7H.
    // SDCC's assembler takes the C form, needs an .area line to place the bytes in code memory,
    // and makes a label global with two colons. The last case has seventeen characters, one more
    // than a line holds, so the degree sign gets a DB line and a label comment of its own.
    const Case cases[] = {
        {{"--format", "asm", "--chars", "HLPU-", "--names", "seg_k,seg_a"},
         ";定义【共阴数码管段码】数组\r\n"
         "seg_k:\r\n"
         ";                H    L    P    U    -\r\n"
         "        DB      076H,038H,073H,03EH,040H\r\n"
         "\r\n"
         ";定义【共阳数码管段码】数组\r\n"
         "seg_a:\r\n"
         ";                H    L    P    U    -\r\n"
         "        DB      089H,0C7H,08CH,0C1H,0BFH\r\n"},
        {{"--format", "asm", "--dialect", "sdcc", "--chars", "HLPU-", "--names", "seg_k,seg_a"},
         "        .area CSEG (CODE)\r\n"
         "\r\n"
         ";定义【共阴数码管段码】数组\r\n"
         "seg_k::\r\n"
         ";                H    L    P    U    -\r\n"
         "        .db     0x76,0x38,0x73,0x3E,0x40\r\n"
         "\r\n"
         ";定义【共阳数码管段码】数组\r\n"
         "seg_a::\r\n"
         ";                H    L    P    U    -\r\n"
         "        .db     0x89,0xC7,0x8C,0xC1,0xBF\r\n"},
        // Sixteen entries to a line; a degree sign takes two columns.
        {{"--format", "asm", "--chars", "0123456789AbcdEF°", "--pins", "76543210"},
         ";定义【共阴数码管段码】数组\r\n"
         "duan_yin:\r\n"
         ";                0    1    2    3    4    5    6    7    8    9    A    b    c    d    E"
         "    F\r\n"
         "        DB      0FCH,060H,0DAH,0F2H,066H,0B6H,0BEH,0E0H,0FEH,0F6H,0EEH,03EH,09CH,07AH,"
         "09EH,08EH\r\n"
         ";                °\r\n"
         "        DB      0C6H\r\n"
         "\r\n"
         ";定义【共阳数码管段码】数组\r\n"
         "duan_yang:\r\n"
         ";                0    1    2    3    4    5    6    7    8    9    A    b    c    d    E"
         "    F\r\n"
         "        DB      003H,09FH,025H,00DH,099H,049H,041H,01FH,001H,009H,011H,0C1H,063H,085H,"
         "061H,071H\r\n"
         ";                °\r\n"
         "        DB      039H\r\n"},
    };
    for (const auto& c : cases) {
        const auto r = gen(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected);
        // A table that was written comes without any message on standard error.
        EXPECT_EQ(r.err, "");
    }
}

TEST(Tables, NamesEachOutputTakes) {
    struct Case {
        Args args;
        std::string cathode;
        std::string anode;
    };
    // What is refused depends on the output: code is a keyword to Keil but an ordinary name in
    // plain C, and Seg and SEG are one name to the Keil assembler but two to SDCC's. The bracket
    // or colon in the expected text pins down where the name ends.
    const Case cases[] = {
        // C tells case apart, and plain C has no storage classes.
        {{"--names", "Seg,SEG"}, "Seg[", "SEG["},
        {{"--dialect", "c", "--names", "code,data"}, "code[", "data["},
        {{"--dialect", "c", "--names", "xdata,sbit"}, "xdata[", "sbit["},
        {{"--dialect", "sdcc", "--format", "asm", "--names", "Seg,SEG"}, "Seg::", "SEG::"},
        {{"--format", "asm", "--names", "tab0,tab_1"}, "tab0:", "tab_1:"},
    };
    for (const auto& c : cases) {
        const auto r = gen(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.cathode), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.anode), std::string::npos) << r.out;
    }
}

// Every refusal exits 2 before anything is written: the old file stays whole.
TEST(Tables, RefusalsWriteNothing) {
    test::ScratchDir dir;
    // Each case below names this existing file as its --output, so a refusal that came after
    // opening it would show as lost or changed content.
    const std::string kept = dir / "segment_codes.h";
    test::write_file(kept, "old");
    struct Case {
        Args args;
        std::string reason;  // the first line of standard error
    };
    // Several inputs sit right at a limit: the byte 0xFF never occurs in UTF-8, and 32 letters are
    // one more than the 31 the assembler keeps. The tab is shown as \x09 in the message, not
    // printed raw. A backslash is refused because at the end of a // line it would join the next
    // line, the declaration, to the comment.
    const Case cases[] = {
        {{"--chars", "HXZ"}, "--chars: no glyph for \"X\"; define it with --glyph C=SEGMENTS"},
        {{"--chars", ""}, "--chars: give at least one character"},
        {{"--chars", "H\xff"}, "--chars: the text is not valid UTF-8"},
        {{"--chars", "H", "--chars", "L"}, "--chars given twice"},
        {{"--glyph", "r=egx"}, "--glyph \"r=egx\": segments are a b c d e f g dp, got \"x\""},
        {{"--glyph", "r=egg"}, "--glyph \"r=egg\": segment g twice"},
        {{"--glyph", "r=Eg"}, "--glyph \"r=Eg\": segments are a b c d e f g dp, got \"E\""},
        {{"--glyph", "reg"},
         "--glyph \"reg\": expected a character, = and its segments, such as r=eg"},
        {{"--glyph", "r"}, "--glyph \"r\": expected a character, = and its segments, such as r=eg"},
        {{"--glyph", "r=eg", "--glyph", "r=e"}, "--glyph \"r=e\": \"r\" is defined twice"},
        {{"--glyph", "\\=a"},
         "--glyph \"\\=a\": a control character or a backslash cannot stand in the comment line"},
        {{"--glyph", "\t=a"},
         "--glyph \"\\x09=a\": a control character or a backslash cannot stand in the comment "
         "line"},
        {{"--names", "int,seg"},
         "--names: \"int\" cannot name an array here: it is a keyword of the compiler"},
        {{"--names", "seg,code"},
         "--names: \"code\" cannot name an array here: it is a keyword of the compiler"},
        // Keil C51's memory types and other keywords, and GNU C's for plain C.
        {{"--names", "xdata,seg_a"},
         "--names: \"xdata\" cannot name an array here: it is a keyword of the compiler"},
        {{"--names", "seg,sfr16"},
         "--names: \"sfr16\" cannot name an array here: it is a keyword of the compiler"},
        {{"--names", "_at_,seg"},
         "--names: \"_at_\" cannot name an array here: it is a keyword of the compiler"},
        {{"--dialect", "c", "--names", "asm,seg_a"},
         "--names: \"asm\" cannot name an array here: it is a keyword of the compiler"},
        {{"--dialect", "c", "--names", "seg,typeof"},
         "--names: \"typeof\" cannot name an array here: it is a keyword of the compiler"},
        {{"--names", "1x,seg"},
         "--names: \"1x\" cannot name an array here: a name is letters, digits and _, not "
         "starting with a digit"},
        {{"--names", "seg,se-g"},
         "--names: \"se-g\" cannot name an array here: a name is letters, digits and _, not "
         "starting with a digit"},
        {{"--names", "_seg,seg"},
         "--names: \"_seg\" cannot name an array here: C keeps names that start with _ for "
         "itself"},
        {{"--names", "seg"},
         "--names: expected CATHODE,ANODE or CATHODE,ANODE,DIGITS, got \"seg\""},
        {{"--names", "a,b,c,d"},
         "--names: expected CATHODE,ANODE or CATHODE,ANODE,DIGITS, got \"a,b,c,d\""},
        {{"--names", "a,b,c"},
         "--names: the third name is of the digit-select table of --digits N"},
        {{"--names", "seg,seg"}, "--names: the two arrays need two different names"},
        {{"--format", "asm", "--names", "mov,seg"},
         "--names: \"mov\" cannot name an array here: the assembler reserves it"},
        {{"--format", "asm", "--names", "seg,P1"},
         "--names: \"P1\" cannot name an array here: the assembler reserves it"},
        {{"--format", "asm", "--dialect", "sdcc", "--names", "seg,r7"},
         "--names: \"r7\" cannot name an array here: the assembler reserves it"},
        {{"--format", "asm", "--names", "Seg,SEG"},
         "--names: the two arrays need two different names"},
        {{"--format", "asm", "--names", std::string(32, 's') + ",seg"},
         "--names: \"" + std::string(32, 's') +
             "\" cannot name an array here: the assembler keeps 31 characters of a name"},
        {{"--dialect", "c", "--format", "asm"},
         "--format asm writes for the assembler of --dialect keil (A51) or sdcc (sdas8051); "
         "--dialect c has none"},
        {{"--format", "asm", "--dialect", "C"},
         "--format asm writes for the assembler of --dialect keil (A51) or sdcc (sdas8051); "
         "--dialect c has none"},
        {{"--format", "pascal"}, "--format: expected c or asm, got \"pascal\""},
        {{"--encoding", "gbk", "--glyph", "\xf0\x9f\x98\x80=a", "--chars", "1\xf0\x9f\x98\x80"},
         "--encoding gbk: GBK has no code for \"\xf0\x9f\x98\x80\""},
        // 乗 is 81 5C in GBK: its second byte is a backslash.
        {{"--encoding", "gbk", "--glyph", "乗=a", "--chars", "乗"},
         "--encoding gbk: the GBK code of \"乗\" holds a backslash byte, which would end a C "
         "comment line badly"},
        {{"--char", "X"},
         "--char: expected one character of the glyph set or of --glyph, got \"X\""},
        {{"--segments", "abx"},
         "--segments: expected eight characters 0 or 1 (dp g f e d c b a) or segment letters "
         "such as abcdefg, got \"abx\""},
    };
    for (const auto& c : cases) {
        Args args = c.args;
        // Added last, so each case is a command that would write the file if its arguments were
        // accepted.
        args.insert(args.end(), {"--output", kept});
        const auto r = gen(args);
        // EXPECT, not ASSERT: a wrong message in one case does not hide the results of the others.
        EXPECT_EQ(r.status, 2) << c.reason;
        EXPECT_EQ(r.out, "");
        // If there is no line end, find gives npos and the whole text is compared.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "kavelo-gen: " + c.reason);
        EXPECT_EQ(test::read_file(kept), "old");
        // The listing also catches a second or temporary file left beside the old one, which the
        // content check alone would miss.
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"segment_codes.h"});
    }
    // The same characters in an assembler table are only a comment there.
    EXPECT_EQ(
        gen({"--encoding", "gbk", "--glyph", "乗=a", "--chars", "乗", "--format", "asm"}).status,
        0);
}

}  // namespace
}  // namespace kavelo
