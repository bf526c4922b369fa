#include <gtest/gtest.h>

#include <QString>

#include "gbk.h"

namespace kavelo {
namespace {

TEST(Gbk, ChineseRoundTrips) {
    const Text bytes = "\xb1\xe0\xbc\xad\xbf\xf2_\xb9\xb2\xd2\xf5";  // 编辑框_共阴
    EXPECT_EQ(from_gbk(bytes), QStringLiteral("编辑框_共阴"));
    EXPECT_EQ(to_gbk(from_gbk(bytes)), bytes);
    EXPECT_EQ(gbk("“共阴”"), "\xa1\xb0\xb9\xb2\xd2\xf5\xa1\xb1");
}

TEST(Gbk, CharactersGbkLacksBecomeOneQuestionMarkEach) {
    // An emoji (a surrogate pair), a lone surrogate, then plain text.
    const QString text =
        QString::fromUtf8("a\xf0\x9f\x98\x80") + QChar(0xD800) + QStringLiteral("z");
    EXPECT_EQ(to_gbk(text), "a??z");
    EXPECT_EQ(to_gbk(QStringLiteral("共阳€")), "\xb9\xb2\xd1\xf4\x80");
}

TEST(Gbk, BrokenBytesDecodeWithoutLoss) {
    // A lone lead byte at the end is not silently dropped.
    const QString decoded = from_gbk("ab\xb9");
    ASSERT_EQ(decoded.size(), 3);
    EXPECT_EQ(decoded.at(2), QChar::ReplacementCharacter);
    EXPECT_EQ(to_gbk(decoded), "ab?");
    EXPECT_EQ(from_gbk(""), QString());
}

}  // namespace
}  // namespace kavelo
