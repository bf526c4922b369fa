// Each GBK constant must equal the encoding library's conversion of its
// readable form.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "gbk.h"
#include "gbk_texts.h"

namespace kavelo {
namespace {

// One constant and the text it must encode. The name only labels a failure, because raw GBK bytes
// print badly.
struct Spelling {
    std::string_view name;
    std::string_view constant;
    std::string_view readable;
};

// The spaces, and the blank before the CR LF, count in the comparison, so the columns must be kept
// exactly as they are.
constexpr std::string_view kCathodeHeaderUtf8 =
    "//定义【共阴数码管段码】数组      0    1    2    3    4    5    6    7    8    9    A    b"
    "    c    d    E    F \r\n";
// Has seven spaces after 数组 where the cathode header has six, which makes it one byte longer.
constexpr std::string_view kAnodeHeaderUtf8 =
    "//定义【共阳数码管段码】数组       0    1    2    3    4    5    6    7    8    9    A    b"
    "    c    d    E    F \r\n";

const Spelling kSpellings[] = {
    {"kRadixError", gbk::kRadixError, "参数错误-进制只能在2-36之间"},
    {"kInvalidNumberHead", gbk::kInvalidNumberHead, "参数错误-"},
    {"kInvalidNumberMiddle", gbk::kInvalidNumberMiddle, "不是一个有效的"},
    {"kInvalidNumberTail", gbk::kInvalidNumberTail, "进制数！"},
    {"kNumeralTen", gbk::kNumeralTen, "十"},
    {"kPinRangeMessage", gbk::kPinRangeMessage, "管脚定义超出范围 0-7！"},
    {"kPinDuplicateMessage", gbk::kPinDuplicateMessage, "管脚定义重复！"},
    {"kErrorTitle", gbk::kErrorTitle, "错误！"},
    {"kCathodeCodeBox", gbk::kCathodeCodeBox, "编辑框_共阴"},
    {"kCathodeBitsBox", gbk::kCathodeBitsBox, "编辑框_共阴2"},
    {"kAnodeCodeBox", gbk::kAnodeCodeBox, "编辑框_共阳"},
    {"kAnodeBitsBox", gbk::kAnodeBitsBox, "编辑框_共阳2"},
    {"kOutputBox", gbk::kOutputBox, "编辑框_常用"},
    {"kCathodeHeader", gbk::kCathodeHeader, kCathodeHeaderUtf8},
    {"kAnodeHeader", gbk::kAnodeHeader, kAnodeHeaderUtf8},
};

TEST(GbkTexts, EachConstantIsTheGbkFormOfItsReadableText) {
    for (const auto& s : kSpellings) {
        EXPECT_EQ(s.constant, test::gbk(s.readable)) << s.name;
    }
}

// The two tables are indexed differently. A numeral digit sits at its own value, so 一 is at index
// 1 and index 0 is not looked at here, while the name ending in 1 sits at index 0 of the box
// names.
TEST(GbkTexts, NumeralDigitsAndPinBoxNames) {
    const std::string_view digits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(gbk::kNumeralDigits[i], test::gbk(digits[i - 1])) << i;
    }
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(gbk::kPinBoxNames[i - 1], test::gbk("编辑框" + std::to_string(i))) << i;
    }
}

TEST(GbkTexts, HeaderLengthsAndBrackets) {
    // Lengths are in GBK bytes: 28 up to and including 数组, 6 spaces, 76 for the sixteen labels
    // with four spaces between them, and 3 for the blank and CR LF give 113.
    EXPECT_EQ(gbk::kCathodeHeader.size(), 113U);
    EXPECT_EQ(gbk::kAnodeHeader.size(), 114U);
    // Full-width 【 】 (A1BE, A1BF), not ASCII brackets or quotation marks.
    EXPECT_EQ(gbk::kCathodeHeader.substr(6, 2), "\xa1\xbe");
    // The closing bracket follows 2 slashes, 4 bytes of 定义, the 2-byte opening bracket and seven
    // 2-byte characters: 2 + 4 + 2 + 14 = 22.
    EXPECT_EQ(gbk::kCathodeHeader.substr(22, 2), "\xa1\xbf");
}

}  // namespace
}  // namespace kavelo
