// Segment clicks and character choices under the default pin map.
#include <QTest>
#include <QWidget>

#include "app_fixture.h"

namespace kavelo::test {
namespace {

// The diagram starts with all eight segments lit, so click n clears cathode bit n - 1 and sets the
// same anode bit: after the third click 0xF8 and 0x07. No character is chosen first, so the codes
// must come from the pictures.
TEST_F(AppTest, ClickingEverySegmentInTurnDarkensTheDiagram) {
    const std::array<CodeBoxes, 8> expected = {{
        {"11111110", "0xFE", "00000001", "0x01"},
        {"11111100", "0xFC", "00000011", "0x03"},
        {"11111000", "0xF8", "00000111", "0x07"},
        {"11110000", "0xF0", "00001111", "0x0F"},
        {"11100000", "0xE0", "00011111", "0x1F"},
        {"11000000", "0xC0", "00111111", "0x3F"},
        {"10000000", "0x80", "01111111", "0x7F"},
        {"00000000", "0x00", "11111111", "0xFF"},
    }};
    for (int n = 1; n <= 8; ++n) {
        click_segment(n);
        EXPECT_FALSE(segment_lit(n)) << n;
        EXPECT_EQ(code_boxes(), expected[static_cast<std::size_t>(n - 1)]) << "after segment " << n;
    }
}

TEST_F(AppTest, SecondClickRestoresPictureAndCodes) {
    choose_character(2);  // "2": a b d e g
    const CodeBoxes shown = code_boxes();
    const Picture start_picture = window->picture(gbk("图形按钮3"));
    // "2" is 0x5B, and lighting c adds 0x04, giving 0x5F.
    click_segment(3);
    EXPECT_EQ(code_boxes(), (CodeBoxes{"01011111", "0x5F", "10100000", "0xA0"}));
    click_segment(3);
    EXPECT_EQ(code_boxes(), shown);
    // Comparing the picture itself is stricter than asking whether the segment is lit.
    EXPECT_EQ(window->picture(gbk("图形按钮3")), start_picture);
}

// Two toggles bring the full diagram back to 0xFF; if the second press were lost, e would stay
// dark and the code would be 0xEF.
TEST_F(AppTest, DoubleClickCountsAsTwoClicks) {
    double_click_segment(5);
    EXPECT_TRUE(segment_lit(5));
    EXPECT_EQ(code_boxes(), (CodeBoxes{"11111111", "0xFF", "00000000", "0x00"}));
}

TEST_F(AppTest, ClickOnWhiteCornerChangesNothing) {
    const QWidget* a = widget("图形按钮1");
    QTest::mouseClick(a->window()->windowHandle(), Qt::LeftButton, {},
                      a->mapTo(a->window(), QPoint(0, 0)));
    EXPECT_TRUE(segment_lit(1));
    // Empty boxes show that no segment click was handled at all, since even two clicks that cancel
    // out fill them with codes.
    EXPECT_EQ(code_boxes(), (CodeBoxes{"", "", "", ""}));
}

// A character sets all eight segments, dp included, so the result is 0x7F and not the starting
// 0xFF.
TEST_F(AppTest, ChoosingEightRightAfterStartTurnsTheDecimalPointOff) {
    choose_character(8);
    EXPECT_EQ(lit_segments(), "01111111");
    EXPECT_EQ(code_boxes(), (CodeBoxes{"01111111", "0x7F", "10000000", "0x80"}));
}

TEST_F(AppTest, ChoosingTheShownCharacterAgainRestoresItsPattern) {
    choose_character(11);  // "b"
    click_segment(1);
    click_segment(8);
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 11);  // clicks leave the list as it is
    // The list already stands on 11, so this choice changes no selection, yet it must still undo
    // the two clicks that added a and dp to 0x7C.
    choose_character(11);
    EXPECT_EQ(lit_segments(), "01111100");
    EXPECT_EQ(code_boxes(), (CodeBoxes{"01111100", "0x7C", "10000011", "0x83"}));
}

}  // namespace
}  // namespace kavelo::test
