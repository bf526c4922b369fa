// Well-formed byte sequences as the Unicode standard's table of them gives.
#include <gtest/gtest.h>

#include <string>

#include "utf8_codec.h"

namespace kavelo::encoding {
namespace {

TEST(Utf8Codec, DecodesOnlyWellFormedSequences) {
    // The accepted rows sit at both ends of the two-, three- and four-byte ranges and on either
    // side of the surrogate gap, 0xD7FF and 0xE000, so a bound that is off by one fails here.
    const struct {
        std::string bytes;
        std::optional<char32_t> character;
        // A refused sequence has length 1 however many bytes follow, so a caller can resume at the
        // very next byte: in "\xe4\x41\x80" the 0x41 is still read as a character of its own.
        std::size_t length;
    } cases[] = {
        {std::string(1, '\0'), U'\0', 1},
        {"A", U'A', 1},
        {"\xc2\x80", 0x80, 2},
        {"\xdf\xbf", 0x7FF, 2},
        {"\xe0\xa0\x80", 0x800, 3},
        {"\xed\x9f\xbf", 0xD7FF, 3},
        {"\xee\x80\x80", 0xE000, 3},
        {"\xef\xbf\xbf", 0xFFFF, 3},
        {"\xf0\x90\x80\x80", 0x10000, 4},
        {"\xf4\x8f\xbf\xbf", 0x10FFFF, 4},
        {"\x80", std::nullopt, 1},              // a stray continuation byte
        {"\xc0\x80", std::nullopt, 1},          // overlong
        {"\xc1\xbf", std::nullopt, 1},          // overlong
        {"\xe0\x9f\xbf", std::nullopt, 1},      // overlong
        {"\xf0\x8f\xbf\xbf", std::nullopt, 1},  // overlong
        {"\xed\xa0\x80", std::nullopt, 1},      // a surrogate
        {"\xf4\x90\x80\x80", std::nullopt, 1},  // past U+10FFFF
        {"\xf5\x80\x80\x80", std::nullopt, 1},
        {"\xe4\xb8", std::nullopt, 1},  // cut short
        {"\xe4\x41\x80", std::nullopt, 1},
        {"\xff", std::nullopt, 1},
    };
    for (const auto& c : cases) {
        const Utf8Step step = decode_utf8(c.bytes);
        EXPECT_EQ(step.character, c.character) << testing::PrintToString(c.bytes);
        EXPECT_EQ(step.length, c.length) << testing::PrintToString(c.bytes);
        // Only rows with a character can make the way back; a refused one has no value to
        // dereference.
        if (c.character) {
            std::string encoded;
            append_utf8(*c.character, encoded);
            EXPECT_EQ(encoded, c.bytes);
        }
    }
}

TEST(Utf8Codec, EncodesOnlyScalarValues) {
    std::string out;
    append_utf8(0xD800, out);
    // Goes into the same string, which shows that encoding appends and that each refused value
    // leaves its own replacement character.
    append_utf8(0x110000, out);
    EXPECT_EQ(out, "\uFFFD\uFFFD");
}

TEST(Utf8Codec, SplitsIntoCharacters) {
    using Chars = std::vector<std::string>;
    EXPECT_EQ(split_utf8("a共\xf0\x9f\x98\x80"), (Chars{"a", "共", "\xf0\x9f\x98\x80"}));
    // Empty text is well formed: it gives an empty list, which callers can tell from the nullopt
    // of malformed text.
    EXPECT_EQ(split_utf8(""), Chars{});
    EXPECT_EQ(split_utf8("a\xe5\x85"), std::nullopt);
    // Leniently, each malformed byte is one character and nothing is lost.
    EXPECT_EQ(utf8_characters("a\xe5\x85z\xc0\x80"),
              (Chars{"a", "\xe5", "\x85", "z", "\xc0", "\x80"}));
}

}  // namespace
}  // namespace kavelo::encoding
