/*
 * Checks how the command line is parsed into either Options or a UsageError, and how UTF-8 text is
 * split into characters. The parser cases run from defaults and accepted choices to refused
 * arguments and the exact wording of reasons. Each case calls parse with a fresh argument list, so
 * the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "args.h"
#include "utf8_codec.h"

namespace kavelo::cli {
namespace {

using encoding::split_utf8;

ParseResult parse(const std::vector<std::string>& args) { return parse_args(args); }

TEST(ParseArgs, Defaults) {
    const auto result = parse({});
    // The result holds one of two types, and get_if gives null for the other, so the ASSERT stops
    // the test before options is used.
    const auto* options = std::get_if<Options>(&result);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->action, Action::kTable);
    EXPECT_EQ(options->encoding, Encoding::kUtf8);
    EXPECT_EQ(options->pins, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(options->dialect, Dialect::kKeil);
    EXPECT_EQ(options->output, "-");
}

TEST(ParseArgs, PinsSplitIntoCharacters) {
    // Pins are split by character, not by byte: the full-width digit and the Chinese character
    // take three bytes each, the last one four. Four pins, some of them not digits, still parse,
    // so the parser does not judge whether they make a valid map.
    const auto result = parse({"--pins", "０1中\xf0\x9f\x98\x80"});
    const auto* options = std::get_if<Options>(&result);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->pins, (std::vector<std::string>{"０", "1", "中", "\xf0\x9f\x98\x80"}));
}

TEST(ParseArgs, Choices) {
    // Lower-case "e" finds the glyph of E, whose segments a, d, e, f and g read "01111001" from dp
    // down to a. If parsing failed, std::get would throw and the test would fail.
    const auto character = std::get<Options>(parse({"--char", "e", "--encoding", "gbk"}));
    EXPECT_EQ(character.action, Action::kCharacter);
    EXPECT_EQ(character.segments, "01111001");
    EXPECT_EQ(character.encoding, Encoding::kGbk);
    const auto segments = std::get<Options>(parse({"--segments=10000000"}));
    EXPECT_EQ(segments.action, Action::kSegments);
    EXPECT_EQ(segments.segments, "10000000");
    // The word after --output is taken as its value even though it begins with a dash.
    const auto written = std::get<Options>(parse({"--output", "-x.h", "--dialect", "sdcc"}));
    EXPECT_EQ(written.output, "-x.h");
    EXPECT_EQ(written.dialect, Dialect::kSdcc);
    // --help wins over what follows it, whatever that is.
    EXPECT_EQ(std::get<Options>(parse({"--pins", "0", "--help", "--bogus"})).action, Action::kHelp);
    EXPECT_EQ(std::get<Options>(parse({"--version"})).action, Action::kVersion);
}

TEST(ParseArgs, ErrorsAreOneLineReasons) {
    // Besides malformed values, the list covers nine pins, segment strings of nine and seven
    // digits, two options that exclude each other, and a repeated option, refused even when both
    // values agree.
    const std::vector<std::vector<std::string>> cases = {
        {"--pins", "012345670"},
        {"--pins", "\xe4\xb8"},      // a truncated sequence
        {"--pins", "\xc0\xb0"},      // an overlong "0"
        {"--pins", "\xed\xa0\x80"},  // a surrogate
        {"--pins"},
        {"--encoding", "utf-16"},
        {"--char", ""},
        {"--char", "AB"},
        {"--segments", "000000001"},
        {"--segments", "0000000"},
        {"--segments", "00000000", "--char", "1"},
        {"--encoding", "gbk", "--encoding", "gbk"},
        {"--pins=1", "--pins=2"},
        {"-p"},
        {"--help=yes"},
        {"--dialect", "keil c"},
        {"--output="},
        {"--output", "a", "--output=b"},
        {"0"},
    };
    for (const auto& args : cases) {
        const auto result = parse(args);
        const auto* error = std::get_if<UsageError>(&result);
        ASSERT_NE(error, nullptr) << args[0];
        EXPECT_FALSE(error->reason.empty());
        EXPECT_EQ(error->reason.find('\n'), std::string::npos);
    }
}

// An argument's own newline or escape byte must not reach the reason as is:
// the reason is printed as one line on a terminal.
TEST(ParseArgs, ReasonsSpellControlBytes) {
    // Control bytes are spelled as \x and two lower-case hex digits, 0x7f included. They are not
    // trimmed either, so "gbk" with a line end is an unknown encoding. In the first case --help is
    // part of a single argument and must not be acted on.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus\n--help"}, "unknown argument \"--bogus\\x0a--help\""},
        {{"--encoding", "gbk\r\n"}, "--encoding: expected utf-8 or gbk, got \"gbk\\x0d\\x0a\""},
        {{"--char", "\x1b[2J"},
         "--char: expected one character of the glyph set or of --glyph, got \"\\x1b[2J\""},
        {{"--dialect=sdcc\t"}, "--dialect: expected keil, sdcc or c, got \"sdcc\\x09\""},
        {{"--glyph", "1=ef\n"},
         "--glyph \"1=ef\\x0a\": segments are a b c d e f g dp, got \"\\x0a\""},
        {{"--chars", "1\x1b"},
         "--chars: no glyph for \"\\x1b\"; define it with --glyph C=SEGMENTS"},
        {{"--names", "a\r,b"},
         "--names: \"a\\x0d\" cannot name an array here: a name is letters, digits and _, not "
         "starting with a digit"},
        {{"--segments=0000000\x7f"},
         "--segments: expected eight characters 0 or 1 (dp g f e d c b a) or segment letters "
         "such as abcdefg, got \"0000000\\x7f\""},
    };
    for (const auto& [args, reason] : cases) {
        const auto result = parse(args);
        const auto* error = std::get_if<UsageError>(&result);
        ASSERT_NE(error, nullptr) << args[0];
        EXPECT_EQ(error->reason, reason);
    }
}

TEST(SplitUtf8, WellFormedOnly) {
    // One character of each length from one to four bytes; the last is U+10FFFF, the highest code
    // point there is.
    EXPECT_EQ(split_utf8("a\xc2\xa9\xe4\xb8\xad\xf4\x8f\xbf\xbf"),
              (std::vector<std::string>{"a", "\xc2\xa9", "\xe4\xb8\xad", "\xf4\x8f\xbf\xbf"}));
    // In order: a lone continuation byte, overlong forms of two and three bytes, U+110000 just
    // past the limit, a lead byte beyond the range, a truncated sequence, and a byte that UTF-8
    // does not use.
    for (const char* bad : {"\x80", "\xc1\xbf", "\xe0\x80\x80", "\xf4\x90\x80\x80",
                            "\xf5\x80\x80\x80", "\xe4\xb8", "\xff"}) {
        // One bad sequence refuses the whole string; nothing is skipped or replaced.
        EXPECT_FALSE(split_utf8(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace kavelo::cli
