/*
 * Plays the person at the board: answers go into a WiringFinder, and its pins, digit order,
 * prompts and refusals are compared with what that board should give. The finder asks for the
 * eight segments first, one per bit, then for one digit per select line. An accepted answer
 * returns nullopt and moves on a step; a refused one returns a message and the step stays. Until
 * the last answer, or after a cancel, result() equals the options the finder was made with.
 */
#include "wiring_finder.h"

#include <gtest/gtest.h>

#include "designer_arguments.h"
#include "gbk.h"

namespace kavelo::designer {
namespace {

// The order is the segment numbering, a = 0 to dp = 7. Unscoped, so the names convert to unsigned
// in answer()'s lists.
enum Segment : unsigned { a, b, c, d, e, f, g, dp };

// Segments go first because the finder refuses a digit while it still asks for segments. Digits
// count from 1 at the left. A failed ASSERT leaves only this helper, not the calling test.
void answer(WiringFinder& finder, const std::vector<unsigned>& segments,
            const std::vector<unsigned>& digits) {
    for (const unsigned segment : segments) ASSERT_EQ(finder.answer_segment(segment), std::nullopt);
    for (const unsigned digit : digits) ASSERT_EQ(finder.answer_digit(digit), std::nullopt);
}

DesignerOptions direct_board() {
    DesignerOptions options;
    apply_preset(options, "direct");
    options.language = CodeLanguage::kSdccC;
    return options;
}

// The docs' notes: bits 0 .. 7 lit e d dp c g b f a, lines 0 .. 3 lit
// digits 4 3 2 1, so --pins 75310642 and --digit-order 3210.
TEST(WiringFinder, TheDocsBoard) {
    WiringFinder finder(direct_board());
    EXPECT_EQ(command_line(finder.self_test_arguments()),
              "kavelo-gen --board direct --self-test --dialect sdcc --encoding gbk --output "
              "main.c");
    // Eight segment steps plus one for each of the four digits.
    EXPECT_EQ(finder.step_count(), 12U);
    // The answers are inverted into pins: position is the segment, value the bit. Bit 0 lit e, so
    // character 4 is 0; bit 7 lit a, so character 0 is 7.
    answer(finder, {e, d, dp, c, g, b, f, a}, {4, 3, 2, 1});
    ASSERT_TRUE(finder.done());
    EXPECT_EQ(finder.pins(), "75310642");
    EXPECT_EQ(finder.digit_order(), "3210");
    EXPECT_EQ(finder.instruction(), test::gbk("接线已找到：段接线 75310642，位序 3210。"));
    const DesignerOptions found = finder.result();
    EXPECT_EQ(found.pins, "75310642");
    EXPECT_EQ(found.digit_order, "3210");
    EXPECT_EQ(found.preset, "direct");
    EXPECT_EQ(found.content, Content::kTables);
}

TEST(WiringFinder, StepsAskInTurn) {
    WiringFinder finder(direct_board());
    EXPECT_EQ(finder.instruction(), test::gbk("第 1 步：板上哪一段亮了？请在下面的数字上点它。"));
    answer(finder, {a, b}, {});
    EXPECT_EQ(finder.instruction(), test::gbk("第 3 步：板上哪一段亮了？请在下面的数字上点它。"));
    EXPECT_EQ(finder.answer_digit(1), test::gbk("现在不问这个。"));
    EXPECT_EQ(finder.answer_segment(a), test::gbk("这一段已经在前面的步骤里选过了。"));
    // Segments end at 7, so 8 gets the wrong-phase reply even while a segment is asked for.
    EXPECT_EQ(finder.answer_segment(8), test::gbk("现在不问这个。"));
    answer(finder, {c, d, e, f, g, dp}, {2});
    EXPECT_TRUE(finder.asks_digit());
    EXPECT_EQ(finder.instruction(),
              test::gbk("第 10 步：板上哪一位亮了？请选出它是从左数第几位。"));
    EXPECT_EQ(finder.answer_digit(2), test::gbk("这一位已经在前面的步骤里选过了。"));
    EXPECT_EQ(finder.answer_digit(0), test::gbk("没有这一位。"));
    EXPECT_EQ(finder.answer_digit(5), test::gbk("没有这一位。"));
    EXPECT_EQ(finder.answer_segment(a), test::gbk("现在不问这个。"));
    EXPECT_EQ(finder.pins(), "");
    EXPECT_EQ(finder.result(), direct_board());
}

TEST(WiringFinder, BackForgetsOneAnswer) {
    WiringFinder finder(direct_board());
    EXPECT_FALSE(finder.back());
    answer(finder, {e, d, dp, c, g, b, f, a}, {});
    ASSERT_TRUE(finder.back());  // a was wrong: it was the point
    // step() counts from 0 while the prompts count from 1: seven answers are left, and the eighth
    // is asked again.
    EXPECT_EQ(finder.step(), 7U);
    EXPECT_EQ(finder.answer_segment(dp), test::gbk("这一段已经在前面的步骤里选过了。"));
    answer(finder, {a}, {4, 3, 2});
    ASSERT_TRUE(finder.back());
    answer(finder, {}, {1, 2});
    EXPECT_EQ(finder.digit_order(), "2310");
}

TEST(WiringFinder, CancelLeavesTheOptions) {
    WiringFinder finder(direct_board());
    answer(finder, {e, d}, {});
    finder.cancel();
    EXPECT_TRUE(finder.cancelled());
    EXPECT_FALSE(finder.done());
    EXPECT_FALSE(finder.asks_segment());
    EXPECT_EQ(finder.answer_segment(a), test::gbk("现在不问这个。"));
    EXPECT_EQ(finder.instruction(), test::gbk("接线向导已取消，原来的设置不变。"));
    EXPECT_EQ(finder.result(), direct_board());
}

// A board wired as kavelo-gen's default, mounted upside down: bit 0 (a) is
// seen where d is, and line 0 (the board's digit 1) on the right. With
// --flip the found wiring is the default again.
TEST(WiringFinder, ATurnedBoardIsFoundAsWired) {
    DesignerOptions options;
    options.flip = true;
    WiringFinder finder(options);
    EXPECT_EQ(command_line(finder.self_test_arguments()),
              "kavelo-gen --digits 4 --flip --self-test --encoding gbk --output main.c");
    answer(finder, {d, e, f, a, b, c, g, dp}, {4, 3, 2, 1});
    EXPECT_EQ(finder.pins(), "01234567");
    EXPECT_EQ(finder.digit_order(), "0123");
}

// The self-test is C: an assembler choice takes its compiler's C.
TEST(WiringFinder, TheSelfTestIsC) {
    DesignerOptions options;
    apply_preset(options, "decoder");
    options.language = CodeLanguage::kSdas;
    const WiringFinder finder(options);
    EXPECT_EQ(finder.self_test_options().language, CodeLanguage::kSdccC);
    // Eight segments and, with this preset, eight digits.
    EXPECT_EQ(finder.step_count(), 16U);
}

}  // namespace
}  // namespace kavelo::designer
