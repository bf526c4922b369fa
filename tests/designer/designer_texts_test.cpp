// Each GBK constant must equal the encoding library's conversion of its
// readable form.
#include "designer_texts.h"

#include <gtest/gtest.h>

#include "gbk.h"

namespace kavelo::designer {
namespace {

// Only constants with a row here are checked, so a new one needs its own row.
TEST(DesignerTexts, EachConstantIsItsReadableForm) {
    // Spaces at the ends of fragments count, since the comparison is byte for byte: "第 " without
    // its space would fail.
    const std::pair<std::string_view, std::string_view> spellings[] = {
        {texts::kMicroseconds, " 微秒（"},
        {texts::kCounts, " 个计数）"},
        {texts::kTimesASecondHead, "每秒 "},
        {texts::kTimesASecondTail, " 次"},
        {texts::kStepHead, "第 "},
        {texts::kSegmentQuestion, " 步：板上哪一段亮了？请在下面的数字上点它。"},
        {texts::kDigitQuestion, " 步：板上哪一位亮了？请选出它是从左数第几位。"},
        {texts::kFound, "接线已找到：段接线 "},
        {texts::kFoundOrder, "，位序 "},
        {texts::kFoundTail, "。"},
        {texts::kSegmentGiven, "这一段已经在前面的步骤里选过了。"},
        {texts::kDigitGiven, "这一位已经在前面的步骤里选过了。"},
        {texts::kNotAsked, "现在不问这个。"},
        {texts::kNoSuchDigit, "没有这一位。"},
        {texts::kCancelled, "接线向导已取消，原来的设置不变。"},
    };
    for (const auto& [constant, readable] : spellings) {
        // EXPECT_EQ lets the loop go on after a mismatch, and the readable form identifies the row
        // that failed.
        EXPECT_EQ(constant, test::gbk(readable)) << readable;
    }
}

}  // namespace
}  // namespace kavelo::designer
