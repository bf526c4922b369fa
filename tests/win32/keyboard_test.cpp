#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "input.h"
#include "message_box_answerer.h"
#include "window_fixture.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using Keyboard = WindowTest;

Window* boxed_window = nullptr;  // for a box's answer, which takes no capture

// The focus coming back to the control that had it is a row of
// tests/contract/native_window.tsv.
TEST_F(Keyboard, AControlDisabledUnderAMessageBoxLeavesTheFocusToTheFirstOfTheTabOrder) {
    open(recording_handlers(raised));
    SeenBox seen;
    focus(hwnd("按钮_生成断码表"));
    boxed_window = window.get();
    answer_next_box(seen, top(), [](const SeenBox& /*box*/) {
        boxed_window->set_disabled(gbk("按钮_生成断码表"), true);
    });
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    EXPECT_EQ(focused_control(), gbk("编辑框_共阴"));
}

// What a user types or pastes into a pin box is a row of
// tests/contract/native_window.tsv.
TEST_F(Keyboard, TheProgramsOwnWriteToAPinBoxIsNotLimited) {
    window->set_text(gbk("编辑框1"), "12");
    EXPECT_EQ(window->text(gbk("编辑框1")), "12");
}

// After a program write, undo cannot bring back the old text or a mix (the
// output box's case, written by the program, is a row of
// tests/contract/native_window.tsv).
TEST_F(Keyboard, UndoAfterAProgramWriteKeepsTheWrittenText) {
    window->set_disabled(gbk("编辑框1"), false);
    focus(hwnd("编辑框1"));
    key('A', {VK_CONTROL});
    key(VK_DELETE);
    window->set_text(gbk("编辑框1"), "9");
    window->append_text(gbk("编辑框1"), "");
    key('Z', {VK_CONTROL});
    EXPECT_EQ(window->text(gbk("编辑框1")), "9");
}

// The system's Alt+F4 closes the window whichever control has the keyboard,
// the drop-down list too (which under Wine would keep the key).
TEST_F(Keyboard, AltF4ClosesTheWindowFromTheCharacterList) {
    HWND w = top();
    focus(hwnd("组合框1"));
    key(VK_F4, {VK_MENU});
    EXPECT_TRUE(pump_until([w] { return IsWindow(w) == FALSE; }));
}

}  // namespace
}  // namespace kavelo::test
