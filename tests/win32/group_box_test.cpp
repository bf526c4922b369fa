// A group box is a frame: a click on it, or on a locked control inside it
// (whose clicks reach the frame), leaves the keyboard focus where it was.
#include <gtest/gtest.h>
#include <windows.h>

#include "input.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

using GroupBox = WindowTest;

TEST_F(GroupBox, ClicksOnTheFrameOrALockedPinBoxKeepTheFocus) {
    focus(hwnd("组合框1"));
    // A locked pin box, and a bare spot of 分组框3 (left of 按钮_确认).
    for (const POINT at : {centre_of(hwnd("编辑框1")), on_screen(hwnd("分组框3"), {425, 80})}) {
        click(at);
        EXPECT_EQ(focused_control(), gbk("组合框1")) << at.x << "," << at.y;
    }
    // The keys still reach the list: Down chooses the next character.
    key(VK_DOWN);
    pump(50);
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 9);
}

}  // namespace
}  // namespace kavelo::test
