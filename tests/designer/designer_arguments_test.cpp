/*
 * Checks how the designer's options become a kavelo-gen call. The options give a list of
 * arguments, and the command line is the program's name with those arguments, quoted where needed;
 * the output file names follow from the language and the content. The expected texts also fix the
 * order of the arguments and show that values equal to the preset's or the defaults are left out.
 */
#include "designer_arguments.h"

#include <gtest/gtest.h>

namespace kavelo::designer {
namespace {

// Without a preset the number of digits is written out even at its default; with one it is left to
// the board.
TEST(DesignerArguments, DefaultsMakeAShortCommandLine) {
    EXPECT_EQ(command_line(DesignerOptions{}),
              "kavelo-gen --digits 4 --encoding gbk --output display.c --header display.h");
}

// A preset names the board, and only what differs from it follows.
TEST(DesignerArguments, PresetAndWhatDiffersFromIt) {
    DesignerOptions options;
    apply_preset(options, "two-latch");
    EXPECT_EQ(command_line(options),
              "kavelo-gen --board two-latch --encoding gbk --output display.c --header "
              "display.h");
    // two-latch has six digits, so four must be named. set_digits() also shortens the untouched
    // digit order, which is why no --digit-order follows.
    set_digits(options, 4);
    options.refresh = "120";
    options.content = Content::kScan;
    options.language = CodeLanguage::kSdccC;
    EXPECT_EQ(command_line(options),
              "kavelo-gen --board two-latch --digits 4 --refresh 120 --scan --dialect sdcc "
              "--encoding gbk --output display.c --header display.h");
}

// The docs' board found by the self-test: --pins 75310642 --digit-order 3210.
TEST(DesignerArguments, FoundWiringOfTheDocs) {
    DesignerOptions options;
    apply_preset(options, "direct");
    options.pins = "75310642";
    options.digit_order = "3210";
    options.content = Content::kScan;
    options.language = CodeLanguage::kSdccC;
    // The raw arguments, with a flag and its value as separate elements and no quoting. The four
    // digits are direct's own and so do not appear.
    const std::vector<std::string> expected = {
        "--board", "direct",   "--pins",    "75310642", "--digit-order",
        "3210",    "--scan",   "--dialect", "sdcc",     "--encoding",
        "gbk",     "--output", "display.c", "--header", "display.h"};
    EXPECT_EQ(generator_arguments(options), expected);
}

// kavelo-gen's file conventions: an A51 module is one included file, the
// assembler tables have no header, the programs are one C file.
TEST(DesignerArguments, FileNamesOfEachChoice) {
    struct Case {
        CodeLanguage language;
        Content content;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {CodeLanguage::kKeilC, Content::kTables, {"display.c", "display.h"}},
        {CodeLanguage::kSdccC, Content::kScan, {"display.c", "display.h"}},
        {CodeLanguage::kA51, Content::kTables, {"display.inc"}},
        {CodeLanguage::kA51, Content::kScan, {"display.inc"}},
        {CodeLanguage::kSdas, Content::kTables, {"display.asm"}},
        {CodeLanguage::kSdas, Content::kScan, {"display.asm", "display.h"}},
        {CodeLanguage::kKeilC, Content::kSelfTest, {"main.c"}},
        {CodeLanguage::kSdccC, Content::kDemo, {"main.c"}},
    };
    for (const Case& c : cases) {
        DesignerOptions options;
        options.language = c.language;
        options.content = c.content;
        // The order counts too: the source file comes first and its header second.
        EXPECT_EQ(output_file_names(options), c.names);
    }
}

TEST(DesignerArguments, TextsAndGlyphs) {
    DesignerOptions options;
    // Letters bring in --ascii; the minus sign, digits and point of the next text do not.
    options.shown = "HELLO";
    options.content = Content::kDemo;
    EXPECT_EQ(command_line(options),
              "kavelo-gen --digits 4 --demo HELLO --ascii --encoding gbk --output main.c");
    options.shown = "-12.5";
    EXPECT_EQ(command_line(options),
              "kavelo-gen --digits 4 --demo -12.5 --encoding gbk --output main.c");
    // A new character gets its entry in the table; a redefined one has one.
    options.content = Content::kTables;
    // r is appended to the characters of the table, while 1 is already among them and just gets
    // its new segments.
    options.glyphs = {{"r", "eg"}, {"1", "ef"}};
    EXPECT_EQ(command_line(options),
              "kavelo-gen --digits 4 --chars 0123456789AbcdEFr --glyph r=eg --glyph 1=ef "
              "--encoding gbk --output display.c --header display.h");
}

TEST(DesignerArguments, QuotedOnlyWhenNeeded) {
    // An empty argument needs quotes to remain an argument at all. Within quotes a backslash is
    // doubled at the end, where it would otherwise escape the closing quote, but stays single
    // before a y.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"HELLO", "HELLO"},     {"-12.5", "-12.5"},           {"r=eg", "r=eg"},
        {"", "\"\""},           {"HI THERE", "\"HI THERE\""}, {"a\"b", "\"a\\\"b\""},
        {"a&b|c", "\"a&b|c\""}, {"x\\", "\"x\\\\\""},         {"x\\y", "\"x\\y\""},
        {"(1)", "\"(1)\""},
    };
    for (const auto& [argument, quoted] : cases) EXPECT_EQ(quoted_argument(argument), quoted);
}

}  // namespace
}  // namespace kavelo::designer
