#include <gtest/gtest.h>

#include <string>

#include "gbk.h"
#include "radix.h"

namespace kavelo {
namespace {

using test::gbk;

struct Conversion {
    std::string text;  // readable UTF-8, converted to GBK before the call
    int from;
    int to;
    std::string result;  // readable UTF-8
    std::string after;   // the caller's text afterwards, readable UTF-8
};

void expect_conversion(const Conversion& c) {
    Text text = gbk(c.text);
    const Text result = convert_radix(text, c.from, c.to);
    EXPECT_EQ(result, gbk(c.result)) << c.text << " " << c.from << "->" << c.to;
    EXPECT_EQ(text, gbk(c.after)) << c.text << " " << c.from << "->" << c.to;
}

TEST(ConvertRadix, WorkedExamples) {
    const Conversion cases[] = {
        {"00111111", 2, 16, "3F", "00111111"},
        {"3f", 16, 2, "111111", "3F"},
        {"06", 16, 2, "110", "06"},
        {"00000000", 2, 16, "0", "00000000"},
        {"ＦＦ", 16, 10, "255", "FF"},
        {"255", 10, 2, "11111111", "255"},
        {"ZZ", 36, 10, "1295", "ZZ"},
        {"00ff", 16, 16, "00FF", "00FF"},
        {"12", 2, 16, "参数错误-12不是一个有效的二进制数！", "12"},
        {"1g", 16, 2, "参数错误-1G不是一个有效的一十六进制数！", "1G"},
        {"-5", 10, 2, "参数错误--5不是一个有效的一十进制数！", "-5"},
        {"ff", 1, 16, "参数错误-进制只能在2-36之间", "ff"},
    };
    for (const auto& c : cases) expect_conversion(c);
}

TEST(ConvertRadix, EdgeCases) {
    const Conversion cases[] = {
        {"", 2, 16, "0", ""},
        {"", 16, 16, "", ""},
        {"000", 2, 16, "0", "000"},
        {"4294967295", 10, 16, "FFFFFFFF", "4294967295"},
        {"2147483647", 10, 16, "7FFFFFFF", "2147483647"},
        {"FFFFFFFF", 16, 10, "4294967295", "FFFFFFFF"},
        {"11111111111111111111111111111111", 2, 36, "1Z141Z3", "11111111111111111111111111111111"},
        {"zz", 36, 36, "ZZ", "ZZ"},
        {"0035", 10, 10, "0035", "0035"},
        {"2", 2, 16, "参数错误-2不是一个有效的二进制数！", "2"},
        {"G", 16, 2, "参数错误-G不是一个有效的一十六进制数！", "G"},
        {"1 0", 2, 16, "参数错误-1 0不是一个有效的二进制数！", "1 0"},
        {"1.5", 10, 2, "参数错误-1.5不是一个有效的一十进制数！", "1.5"},
        {"+1", 10, 2, "参数错误-+1不是一个有效的一十进制数！", "+1"},
        {"1中", 16, 2, "参数错误-1中不是一个有效的一十六进制数！", "1中"},
        {"2", 2, 2, "参数错误-2不是一个有效的二进制数！", "2"},
        {"z", 35, 2, "参数错误-Z不是一个有效的三十五进制数！", "Z"},
        // The radix test comes first and leaves the text as it was.
        {"ｆｆ", 16, 37, "参数错误-进制只能在2-36之间", "ｆｆ"},
        {"1", 0, 2, "参数错误-进制只能在2-36之间", "1"},
        {"1", 2, 1, "参数错误-进制只能在2-36之间", "1"},
        {"1", 37, 2, "参数错误-进制只能在2-36之间", "1"},
        {"1", -16, 2, "参数错误-进制只能在2-36之间", "1"},
    };
    for (const auto& c : cases) expect_conversion(c);
}

TEST(ConvertRadix, NormalisesFullWidthAndLowerCase) {
    const Conversion cases[] = {
        // Full-width digits and letters, also lower-case ones, become ASCII upper case.
        {"ａｂ１", 16, 16, "AB1", "AB1"},
        {"ｚ", 36, 10, "35", "Z"},
        // Full-width space, tilde and stars become " ", "~" and "*" (then invalid).
        {"1\xe3\x80\x80", 2, 2, "参数错误-1 不是一个有效的二进制数！", "1 "},
        {"～", 2, 2, "参数错误-~不是一个有效的二进制数！", "~"},
        {"＊", 2, 2, "参数错误-*不是一个有效的二进制数！", "*"},
        // Other two-byte characters pass whole.
        {"ab中", 16, 16, "参数错误-AB中不是一个有效的一十六进制数！", "AB中"},
    };
    for (const auto& c : cases) expect_conversion(c);
}

TEST(ConvertRadix, RawGbkBytes) {
    // A1EE and A1EF both read as "*"; a two-byte character whose trail byte is
    // "a" (0x81 0x61) is not upper-cased; a lone lead byte at the end stays.
    Text stars = "\xa1\xee\xa1\xef";
    convert_radix(stars, 2, 16);
    EXPECT_EQ(stars, "**");

    Text trail_letter = "a\x81\x61";
    const Text result = convert_radix(trail_letter, 16, 2);
    EXPECT_EQ(trail_letter, "A\x81\x61");
    EXPECT_EQ(result, gbk("参数错误-") + "A\x81\x61" + gbk("不是一个有效的一十六进制数！"));

    Text lone_lead = "f\xa3";
    convert_radix(lone_lead, 16, 16);
    EXPECT_EQ(lone_lead, "F\xa3");
}

TEST(ConvertRadix, LargeValuesSaturateAtTwoTo63MinusOne) {
    const std::string max = "7FFFFFFFFFFFFFFF";
    const Conversion cases[] = {
        // Exact up to 2^53.
        {"9007199254740991", 10, 16, "1FFFFFFFFFFFFF", "9007199254740991"},
        {"4294967296", 10, 16, "100000000", "4294967296"},
        // From 2^63 on, and for any length, the value saturates.
        {"9223372036854775808", 10, 16, max, "9223372036854775808"},
        {"ZZZZZZZZZZZZZZZZZZZZZZZZZ", 36, 16, max, "ZZZZZZZZZZZZZZZZZZZZZZZZZ"},
        {"1" + std::string(400, '0'), 36, 16, max, "1" + std::string(400, '0')},
    };
    for (const auto& c : cases) expect_conversion(c);
}

TEST(ConvertRadix, LeadingZerosOfAnyLengthKeepTheValue) {
    // A radix power far beyond double's range stands in front of a zero digit.
    const std::string text = std::string(2000, '0') + "1F";
    const Conversion c{text, 36, 10, "51", text};
    expect_conversion(c);
}

TEST(RadixNumeral, FullTable) {
    const char* const numerals[] = {
        "二",     "三",     "四",     "五",     "六",     "七",     "八",     "九",     "一十",
        "一十一", "一十二", "一十三", "一十四", "一十五", "一十六", "一十七", "一十八", "一十九",
        "二十",   "二十一", "二十二", "二十三", "二十四", "二十五", "二十六", "二十七", "二十八",
        "二十九", "三十",   "三十一", "三十二", "三十三", "三十四", "三十五", "三十六",
    };
    for (int radix = 2; radix <= 36; ++radix) {
        EXPECT_EQ(radix_numeral(radix), gbk(numerals[radix - 2])) << radix;
    }
    EXPECT_EQ(radix_numeral(1), "");
    EXPECT_EQ(radix_numeral(37), "");
}

}  // namespace
}  // namespace kavelo
