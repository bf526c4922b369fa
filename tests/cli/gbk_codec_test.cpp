#include <gtest/gtest.h>

#include <string>

#include "gbk_codec.h"

namespace kavelo::cli {
namespace {

TEST(GbkCodec, RoundTripAndFailures) {
    EXPECT_EQ(utf8_to_gbk("错误！ 0x3F"), std::string("\xb4\xed\xce\xf3\xa3\xa1 0x3F"));
    EXPECT_EQ(gbk_to_utf8("\xb4\xed\xce\xf3\xa3\xa1 0x3F"), "错误！ 0x3F");
    EXPECT_EQ(utf8_to_gbk(""), std::string());
    EXPECT_EQ(gbk_to_utf8(""), "");
    // No GBK code, or not UTF-8 at all.
    EXPECT_FALSE(utf8_to_gbk("\xf0\x9f\x98\x80").has_value());
    EXPECT_FALSE(utf8_to_gbk("\xff").has_value());
    // Bytes GBK does not define become U+FFFD and the rest still converts.
    EXPECT_EQ(gbk_to_utf8("a\xff"
                          "b"),
              "a\xef\xbf\xbd"
              "b");
    EXPECT_EQ(gbk_to_utf8("a\xb4"), "a\xef\xbf\xbd");
}

}  // namespace
}  // namespace kavelo::cli
