// Editing the pin map: unlocking, invalid maps and their messages, locking.
#include "app_fixture.h"

namespace kavelo::test {
namespace {

const QString error_title = QStringLiteral("错误！");
const QString duplicate = QStringLiteral("管脚定义重复！");
const QString out_of_range = QStringLiteral("管脚定义超出范围 0-7！");

TEST_F(AppTest, PinBoxesStartLockedAndModifyUnlocksThem) {
    for (int tag = 1; tag <= 8; ++tag) EXPECT_FALSE(pin_box_enabled(tag)) << tag;
    click_button("按钮_修改");
    click_button("按钮_修改");  // harmless
    for (int tag = 1; tag <= 8; ++tag) EXPECT_TRUE(pin_box_enabled(tag)) << tag;
    // Unlocking alone computes nothing, so the code boxes stay as empty as at the start.
    EXPECT_EQ(code_boxes(), (CodeBoxes{"", "", "", ""}));
}

TEST_F(AppTest, InvalidMapSegmentClickSwapsPictureAndShowsTheFault) {
    choose_character(0);
    const CodeBoxes shown = code_boxes();
    click_button("按钮_修改");
    type_pin(2, "0");  // b on the same port bit as a

    MessageBoxAnswerer answerer;
    // The picture changes even though the map is invalid, while the code boxes keep the codes of
    // "0".
    click_segment(7);  // g
    ASSERT_EQ(answerer.seen().size(), 1U);
    EXPECT_EQ(answerer.seen()[0].title, error_title);
    EXPECT_EQ(answerer.seen()[0].text, duplicate);
    EXPECT_TRUE(segment_lit(7));
    EXPECT_EQ(code_boxes(), shown);
    EXPECT_TRUE(pin_box_enabled(1));

    // Under an invalid map a choice moves the list selection but leaves the diagram at "0" plus g,
    // which reads "01111111".
    choose_character(1);  // no picture changes
    ASSERT_EQ(answerer.seen().size(), 2U);
    EXPECT_EQ(lit_segments(), "01111111");
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 1);

    // Confirming an invalid map must leave the boxes open, or the user could not correct it.
    click_button("按钮_确认");
    ASSERT_EQ(answerer.seen().size(), 3U);
    for (int tag = 1; tag <= 8; ++tag) EXPECT_TRUE(pin_box_enabled(tag)) << tag;
    EXPECT_EQ(code_boxes(), shown);

    // Swap a and b: valid again. The next click shows the diagram as it is now.
    type_pin(1, "1");
    // The codes follow the diagram, not the "1" selected in the list: seven lit segments plus dp
    // set all eight port bits, 0xFF. The same click also locks the map, with no further message.
    click_segment(8);  // dp on
    EXPECT_EQ(answerer.seen().size(), 3U);
    EXPECT_EQ(lit_segments(), "11111111");
    EXPECT_EQ(code_boxes(), (CodeBoxes{"11111111", "0xFF", "00000000", "0x00"}));
    for (int tag = 1; tag <= 8; ++tag) EXPECT_FALSE(pin_box_enabled(tag)) << tag;
}

TEST_F(AppTest, OutOfRangeAndEmptyPinTextsGiveTheRangeMessage) {
    click_button("按钮_修改");
    for (const QString& text : {QStringLiteral("8"), QStringLiteral("x"), QString()}) {
        // For the empty text nothing is typed after the old one is deleted, so the box stays
        // empty.
        type_pin(3, text);
        // A new answerer in each pass makes the count of one refer to this press alone.
        MessageBoxAnswerer answerer;
        click_button("按钮_确认");
        ASSERT_EQ(answerer.seen().size(), 1U) << text.toStdString();
        EXPECT_EQ(answerer.seen()[0].text, out_of_range);
        EXPECT_TRUE(pin_box_enabled(3));
    }
}

// Confirming is not the only way to lock: choosing "4" checks the map too, then locks it and shows
// b, c, f and g as 0x66.
TEST_F(AppTest, ValidActionWhileUnlockedLocksThePinMap) {
    click_button("按钮_修改");
    choose_character(4);
    for (int tag = 1; tag <= 8; ++tag) EXPECT_FALSE(pin_box_enabled(tag)) << tag;
    EXPECT_EQ(code_boxes(), (CodeBoxes{"01100110", "0x66", "10011001", "0x99"}));
}

}  // namespace
}  // namespace kavelo::test
