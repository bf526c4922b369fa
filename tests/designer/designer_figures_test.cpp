/*
 * Checks the timer figures shown for a set of options: reload value, tick, refresh rate and
 * processor load, with a hint for warnings and errors. A slow rate keeps its figures and adds a
 * hint, while a rate out of reach or an unusable crystal leaves a hint in place of figures.
 */
#include "designer_figures.h"

#include <gtest/gtest.h>

#include "gbk.h"

namespace kavelo::designer {
namespace {

// The docs' example: --board direct --dialect sdcc at 12 MHz, 100 Hz.
TEST(DesignerFigures, TheDocsTick) {
    DesignerOptions options;
    apply_preset(options, "direct");
    options.language = CodeLanguage::kSdccC;
    const DesignerFigures figures = designer_figures(options);
    // Four digits at 100 Hz need 400 interrupts a second; at 1,000,000 counts a second that is
    // 2500 counts each. 65536 - 2500 + 7 = 63043, or 0xF643.
    EXPECT_EQ(figures.reload, "0xF643 (65536 - 2500 + 7)");
    EXPECT_EQ(figures.tick, test::gbk("2500.0 微秒（2500 个计数）"));
    EXPECT_EQ(figures.rate, test::gbk("每秒 100.0 次"));
    EXPECT_EQ(figures.cpu, "2.0%");
    EXPECT_EQ(figures.hint, "");
}

// C51's code of the reload stands still 9 counts, as the docs assume.
TEST(DesignerFigures, KeilCAssumesNineStoppedCounts) {
    EXPECT_EQ(designer_figures(DesignerOptions{}).reload, "0xF645 (65536 - 2500 + 9)");
}

TEST(DesignerFigures, FlickerWarning) {
    DesignerOptions options;
    options.refresh = "50";
    const DesignerFigures figures = designer_figures(options);
    EXPECT_EQ(figures.rate, test::gbk("每秒 50.0 次"));
    EXPECT_EQ(figures.hint, test::gbk("警告：显示每秒只刷新 50.0 次，低于 60 次，可能闪烁"));
}

// The docs' rate out of reach: shift595's routine takes 160 cycles.
TEST(DesignerFigures, OutOfReachInKavelosWords) {
    DesignerOptions options;
    apply_preset(options, "shift595");
    options.refresh = "3000";
    const DesignerFigures figures = designer_figures(options);
    // 8 x 3000 = 24000 interrupts a second leave 1,000,000 / 24000 = 41.67 cycles, shown as 42.
    // The 320 asked for is twice the routine's 160.
    EXPECT_EQ(figures.hint,
              test::gbk("--refresh：定时器 0 给不出晶振 12 MHz 下 8 位以 3000 Hz 刷新（每秒 24000 "
                        "次中断）：每次中断只有 42 个机器周期；中断函数至少需要 320 个"));
    EXPECT_EQ(figures.reload, "");
    EXPECT_EQ(figures.tick, "");
    EXPECT_EQ(figures.rate, "");
    EXPECT_EQ(figures.cpu, "");
}

TEST(DesignerFigures, BadValuesGiveAHintNotFigures) {
    for (const std::string_view crystal : {"abc", "", "0", "-1", "1e99"}) {
        DesignerOptions options;
        options.crystal = crystal;
        const DesignerFigures figures = designer_figures(options);
        EXPECT_FALSE(figures.hint.empty()) << crystal;
        EXPECT_EQ(figures.reload, "") << crystal;
    }
}

}  // namespace
}  // namespace kavelo::designer
