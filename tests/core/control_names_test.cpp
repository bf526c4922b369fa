// Each GBK constant of the window layer must equal the encoding library's
// conversion of its readable form.
#include <gtest/gtest.h>

#include <string>

#include "control_names.h"
#include "gbk.h"

namespace kavelo {
namespace {

TEST(ControlNames, EachConstantIsTheGbkFormOfItsReadableText) {
    EXPECT_EQ(window_texts::kCharacterList, test::gbk("组合框1"));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(window_texts::kSegmentButtonNames.at(static_cast<std::size_t>(i - 1)),
                  test::gbk("图形按钮" + std::to_string(i)))
            << i;
    }
    EXPECT_EQ(window_texts::kFaultReportHead, test::gbk("程序内部错误（故障号 "));
    EXPECT_EQ(window_texts::kFaultReportTail, test::gbk("），程序将立即结束。"));
    EXPECT_EQ(window_texts::kOk, test::gbk("确定"));
    EXPECT_EQ(window_texts::kClose, test::gbk("关闭"));
    EXPECT_EQ(window_texts::kCodeText, test::gbk("十六进制"));
    EXPECT_EQ(window_texts::kPortBits, test::gbk("二进制"));
    EXPECT_EQ(window_texts::kSegment, test::gbk("段"));
    EXPECT_EQ(window_texts::kCodeTable, test::gbk("生成的段码表"));
}

}  // namespace
}  // namespace kavelo
