/*
 * Checks the text rules of an edit box as pure functions on strings: where a written text ends,
 * how much of an insertion a length limit admits, and how line ends are converted. The limit is
 * tested twice, first as bare counts and then on a whole edit given as the text before, the text
 * after and the caret. For the second, a helper turns the returned end back into the box's text,
 * so the cases can state plain strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "edit_text.h"

namespace kavelo {
namespace {

using namespace std::string_literals;

TEST(WrittenText, EndsAtTheFirstNul) {
    EXPECT_EQ(written_text("12"), "12");
    // The literal is split because "\02" would be read as one octal escape. The s suffix keeps the
    // characters after the NUL, which a plain const char* would lose.
    EXPECT_EQ(written_text("1\0"s
                           "2"),
              "1");
    // Unsplit, "\012" would be a single line feed instead of a NUL followed by "12".
    EXPECT_EQ(written_text("\0"s
                           "12"),
              "");
    EXPECT_EQ(written_text("a\r\nb"), "a\r\nb");
    EXPECT_EQ(written_text(""), "");
}

struct InsertCase {
    std::size_t kept;
    std::size_t offered;
    int limit;
    std::size_t inserted;
};

// With a limit above 0 the room is the limit less what is kept, never below 0: limit 6 with 3 kept
// admits 3 of 5 offered, and with 7 kept admits none. A limit of 0 or less admits everything.
TEST(CharactersInserted, CutsToTheRoomTheLimitLeaves) {
    const InsertCase cases[] = {
        {0, 1, 1, 1},   // a key into an empty pin box
        {1, 1, 1, 0},   // a full box refuses it
        {0, 2, 1, 1},   // a paste of "34" keeps "3"
        {0, 0, 1, 0},   // nothing offered
        {3, 5, 6, 3},   // part of a paste
        {7, 1, 6, 0},   // more than the limit already (a program write)
        {5, 9, 0, 9},   // no limit of its own
        {5, 9, -1, 9},  // nonsense limit: none
    };
    for (const auto& c : cases)
        EXPECT_EQ(characters_inserted(c.kept, c.offered, c.limit), c.inserted)
            << c.kept << " kept, " << c.offered << " offered, limit " << c.limit;
}

// The box's text once the edit is fitted: the edit's end kept up to the
// returned end, then what follows the caret.
std::optional<std::u16string> fitted(std::u16string_view before, std::u16string_view after,
                                     std::size_t caret, int limit) {
    // The end is an index into the text after the edit, and no value means the edit is refused.
    // For "ab" edited to "aXYZb" with the caret at 4 and limit 3, the end is 2, giving "aX" and
    // then "b".
    const auto end = fitted_edit_end(before, after, caret, limit);
    if (!end) return std::nullopt;
    // substr throws when its start lies beyond the text, so a caret of 99 in "abc" has to become 3
    // first.
    caret = std::min(caret, after.size());
    return std::u16string(after.substr(0, *end)) + std::u16string(after.substr(caret));
}

// The limit counts a surrogate pair as one character, while the caret counts UTF-16 units: three
// pairs put the caret at 6, and limit 2 keeps two of them. A deletion inserts nothing, so it
// stands even when the remaining text is still over the limit, as with 5 characters left under
// limit 3.
TEST(FittedEdit, ReadsTheEditAsAnInsertionAtTheCaretAndCutsIt) {
    struct Case {
        const char* what;
        int limit;
        std::u16string_view before;
        std::u16string_view after;
        std::size_t caret;
        std::optional<std::u16string> kept;
    };
    // An empty optional, so a refused edit differs from one that leaves an empty text.
    const std::optional<std::u16string> refused;
    const Case cases[] = {
        {"a key into an empty pin box", 1, u"", u"5", 1, u"5"},
        {"a key into a full box", 1, u"5", u"56", 2, refused},
        {"a paste cut to the room", 1, u"", u"34", 2, u"3"},
        {"a paste between kept characters", 3, u"ab", u"aXYZb", 4, u"aXb"},
        {"a paste over the whole selection", 2, u"12", u"345", 3, u"34"},
        {"a paste over a selection sharing its start", 3, u"abc", u"abXYZ", 5, u"abX"},
        {"pairs count once", 2, u"", u"\U0001F600\U0001F600\U0001F600", 6, u"\U0001F600\U0001F600"},
        {"never half a pair", 1, u"\U0001F600", u"\U0001F601x", 3, u"\U0001F601"},
        {"no insertion at the caret", 2, u"ab", u"xyz", 0, refused},
        {"a program write over the limit, then a key", 3, u"123456", u"1234567", 7, refused},
        {"a deletion within the limit", 3, u"123", u"13", 1, u"13"},
        {"a deletion past the limit (a program write)", 3, u"123456", u"12345", 5, u"12345"},
        {"no limit", 0, u"", u"123456", 6, u"123456"},
        {"a caret past the end", 5, u"", u"abc", 99, u"abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitted(c.before, c.after, c.caret, c.limit), c.kept) << c.what;
}

TEST(LineEnds, EachCrLfLoneCrOrLoneLfIsOneLineEnd) {
    struct Case {
        const char* text;
        const char* lf;
        const char* crlf;
    };
    const Case cases[] = {
        {"a\r\nb", "a\nb", "a\r\nb"},
        {"a\rb\nc", "a\nb\nc", "a\r\nb\r\nc"},
        {"\n\r\r\n", "\n\n\n", "\r\n\r\n\r\n"},  // LF CR: two, not one
        {"a\r", "a\n", "a\r\n"},
        {"\xD6\xD0\r\n", "\xD6\xD0\n", "\xD6\xD0\r\n"},  // GBK bytes untouched
        {"", "", ""},
    };
    // Both conversions start from the same mixed input. "\n\r\r\n" holds three line ends: the LF,
    // the lone CR, and the CR LF pair, which must not be counted as two.
    for (const Case& c : cases) {
        EXPECT_EQ(with_line_ends(c.text, "\n"), c.lf) << c.text;
        EXPECT_EQ(with_line_ends(c.text, "\r\n"), c.crlf) << c.text;
    }
}

}  // namespace
}  // namespace kavelo
