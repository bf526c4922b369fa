#include <gtest/gtest.h>

#include "gbk.h"
#include "native_window.h"

namespace kavelo {
namespace {

TEST(Gbk, CodePage936BothWays) {
    const Text bytes = "\xb1\xe0\xbc\xad\xbf\xf2_\xb9\xb2\xd2\xf5";  // 编辑框_共阴
    EXPECT_EQ(from_gbk(bytes), L"编辑框_共阴");
    EXPECT_EQ(to_gbk(L"编辑框_共阴"), bytes);
    EXPECT_EQ(gbk("“共阴”"), "\xa1\xb0\xb9\xb2\xd2\xf5\xa1\xb1");
    EXPECT_EQ(to_gbk(L"€"), "\x80");  // code page 936's one single-byte addition
    EXPECT_EQ(from_gbk(""), L"");
}

TEST(Gbk, CharactersGbkLacksBecomeOneQuestionMarkEach) {
    // An emoji (a surrogate pair), a lone surrogate, a Hebrew letter.
    const std::wstring text = std::wstring(L"a\xD83D\xDE00") + L'\xD800' + L"\x05D0z";
    EXPECT_EQ(to_gbk(text), "a???z");
    EXPECT_EQ(to_gbk(L"\xDC00"), "?");
}

TEST(Gbk, BrokenBytesDecodeWithoutLoss) {
    // A lone lead byte at the end, and one before a byte that cannot follow it.
    EXPECT_EQ(from_gbk("ab\xb9"), L"ab\xFFFD");
    EXPECT_EQ(to_gbk(from_gbk("ab\xb9")), "ab?");
    EXPECT_EQ(from_gbk("\xb9\x20z"), L"\xFFFD z");
}

TEST(Gbk, Utf8ToWideIsStrict) {
    std::wstring out;
    EXPECT_TRUE(utf8_to_wide("共阴\xf0\x9f\x98\x80", out));
    EXPECT_EQ(out, L"共阴\xD83D\xDE00");
    EXPECT_FALSE(utf8_to_wide("a\xff", out));
    EXPECT_FALSE(utf8_to_wide("\xed\xa0\x80", out));  // a surrogate
}

}  // namespace
}  // namespace kavelo
