#include <gtest/gtest.h>

#include <string>

#include "edit_text.h"

namespace kavelo {
namespace {

using namespace std::string_literals;

TEST(WrittenText, EndsAtTheFirstNul) {
    EXPECT_EQ(written_text("12"), "12");
    EXPECT_EQ(written_text("1\0"s
                           "2"),
              "1");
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
    for (const Case& c : cases) {
        EXPECT_EQ(with_line_ends(c.text, "\n"), c.lf) << c.text;
        EXPECT_EQ(with_line_ends(c.text, "\r\n"), c.crlf) << c.text;
    }
}

}  // namespace
}  // namespace kavelo
