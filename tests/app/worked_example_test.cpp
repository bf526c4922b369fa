// The user's session from start-up: a character, a segment, a new pin map,
// the same segment again, with the four code boxes after each step.
#include "app_fixture.h"

namespace kavelo::test {
namespace {

TEST_F(AppTest, WorkedExampleStepByStep) {
    EXPECT_EQ(code_boxes(), (CodeBoxes{"", "", "", ""}));
    EXPECT_EQ(lit_segments(), "11111111");

    choose_character(7);  // "7"
    EXPECT_EQ(lit_segments(), "00000111");
    EXPECT_EQ(code_boxes(), (CodeBoxes{"00000111", "0x07", "11111000", "0xF8"}));

    click_segment(7);  // g
    EXPECT_EQ(lit_segments(), "01000111");
    EXPECT_EQ(code_boxes(), (CodeBoxes{"01000111", "0x47", "10111000", "0xB8"}));
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 7);

    click_button("按钮_修改");
    for (int tag = 1; tag <= 8; ++tag) EXPECT_TRUE(pin_box_enabled(tag)) << tag;
    type_pin(1, "7");
    type_pin(8, "0");
    click_button("按钮_确认");
    for (int tag = 1; tag <= 8; ++tag) EXPECT_FALSE(pin_box_enabled(tag)) << tag;
    EXPECT_EQ(code_boxes(), (CodeBoxes{"01000111", "0x47", "10111000", "0xB8"}));

    click_segment(7);
    EXPECT_EQ(lit_segments(), "00000111");
    EXPECT_EQ(code_boxes(), (CodeBoxes{"10000110", "0x86", "01111001", "0x79"}));
}

}  // namespace
}  // namespace kavelo::test
