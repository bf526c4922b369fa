#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "input.h"
#include "message_box_answerer.h"
#include "window_fixture.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using Keyboard = WindowTest;

// Every control that can take the focus, the pin boxes once enabled.
const char* const kFocusControls[] = {
    "按钮_确认",    "按钮_修改",   "编辑框1",         "编辑框8",     "编辑框_共阳2", "编辑框_共阳",
    "编辑框_共阴2", "编辑框_共阴", "按钮_生成断码表", "编辑框_常用", "组合框1",
};

void set_clipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::pair<DWORD, DWORD> selection(HWND box) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

TEST_F(Keyboard, EscClosesFromEveryControl) {
    for (const char* name : kFocusControls) {
        SCOPED_TRACE(name);
        open(recording_handlers(raised));
        window->set_disabled(gbk("编辑框1"), false);
        window->set_disabled(gbk("编辑框8"), false);
        focus(hwnd(name));
        HWND w = top();
        key(VK_ESCAPE);
        EXPECT_TRUE(pump_until([w] { return IsWindow(w) == FALSE; }));
    }
}

Window* boxed_window = nullptr;  // for a box's answer, which takes no capture

TEST_F(Keyboard, AfterAMessageBoxTheFocusIsBackWhereItWas) {
    open(recording_handlers(raised));
    focus(hwnd("按钮_生成断码表"));
    SeenBox seen;
    answer_next_box(seen, top());
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(focused_control(), gbk("按钮_生成断码表"));
    // A control disabled while the box was up cannot have it back: the first
    // of the Tab order gets it.
    focus(hwnd("按钮_生成断码表"));
    boxed_window = window.get();
    answer_next_box(seen, top(), [](const SeenBox& /*box*/) {
        boxed_window->set_disabled(gbk("按钮_生成断码表"), true);
    });
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    EXPECT_EQ(focused_control(), gbk("编辑框_共阴"));
}

// The pin boxes a to dp.
const char* const kPinBoxes[] = {"编辑框1", "编辑框2", "编辑框3", "编辑框4",
                                 "编辑框5", "编辑框6", "编辑框7", "编辑框8"};

TEST_F(Keyboard, TabVisitsEnabledFocusControlsInReadingOrder) {
    focus(hwnd("按钮_确认"));
    std::vector<Text> visited;
    for (int i = 0; i < 11; ++i) {
        key(VK_TAB);
        visited.push_back(focused_control());
    }
    // The pin boxes are disabled at start and are skipped.
    // In reading order: top to bottom, left to right; the drawn digit (top
    // left) is one stop, at its segment a, before the first code box.
    const std::vector<Text> expected = {
        gbk("编辑框_常用"), gbk("图形按钮1"),   gbk("编辑框_共阴"),     gbk("编辑框_共阴2"),
        gbk("组合框1"),     gbk("编辑框_共阳"), gbk("编辑框_共阳2"),    gbk("按钮_生成断码表"),
        gbk("按钮_修改"),   gbk("按钮_确认"),   gbk("编辑框_常用"),
    };
    EXPECT_EQ(visited, expected);
    key(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(focused_control(), gbk("按钮_确认"));
    // Out of the output box too, which would take Tab as a character.
    focus(hwnd("编辑框_常用"));
    const Text before = window->text(gbk("编辑框_常用"));
    key(VK_TAB);
    EXPECT_EQ(focused_control(), gbk("图形按钮1"));
    key(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(focused_control(), gbk("编辑框_常用"));
    EXPECT_EQ(window->text(gbk("编辑框_常用")), before);
    // Enabled pin boxes join in, a to dp, between 修改 and 确认.
    for (const char* pin : kPinBoxes) window->set_disabled(gbk(pin), false);
    focus(hwnd("按钮_修改"));
    for (const char* pin : kPinBoxes) {
        key(VK_TAB);
        EXPECT_EQ(focused_control(), gbk(pin));
    }
    key(VK_TAB);
    EXPECT_EQ(focused_control(), gbk("按钮_确认"));
}

TEST_F(Keyboard, EnterStartsALineInTheOutputBoxAndPressesNoButton) {
    for (const char* name : {"按钮_确认", "编辑框_共阴"}) {
        focus(hwnd(name));
        key(VK_RETURN);
        EXPECT_EQ(GetFocus(), hwnd(name)) << name;
    }
    EXPECT_TRUE(raised.empty());
    HWND output = hwnd("编辑框_常用");
    focus(output);
    const LRESULT lines = SendMessageW(output, EM_GETLINECOUNT, 0, 0);
    key(VK_RETURN);
    EXPECT_EQ(SendMessageW(output, EM_GETLINECOUNT, 0, 0), lines + 1);
    EXPECT_EQ(window->text(gbk("编辑框_常用")).substr(0, 2), "\r\n");
}

TEST_F(Keyboard, SpaceClicksTheFocusedButton) {
    focus(hwnd("按钮_修改"));
    key(VK_SPACE);
    EXPECT_EQ(raised, (std::vector<Raised>{{"unlock_pin_map", gbk("按钮_修改")}}));
}

TEST_F(Keyboard, CtrlASelectsTheWholeText) {
    for (const char* name : {"编辑框_常用", "编辑框_共阴"}) {
        window->set_text(gbk(name), "0x3F");
        HWND box = hwnd(name);
        focus(box);
        SendMessageW(box, EM_SETSEL, 1, 1);
        key('A', {VK_CONTROL});
        EXPECT_EQ(selection(box), std::make_pair(DWORD{0}, DWORD{4})) << name;
        EXPECT_EQ(window->text(gbk(name)), "0x3F") << name;
    }
}

TEST_F(Keyboard, PinBoxHoldsOneCharacterTypedOrPasted) {
    window->set_disabled(gbk("编辑框1"), false);
    HWND pin = hwnd("编辑框1");
    focus(pin);
    SendMessageW(pin, EM_SETSEL, 1, 1);
    key('5');  // a second character is refused
    EXPECT_EQ(window->text(gbk("编辑框1")), "0");
    SendMessageW(pin, EM_SETSEL, 0, -1);
    key('5');
    EXPECT_EQ(window->text(gbk("编辑框1")), "5");

    // A paste keeps what fits, as the system's edit box does.
    set_clipboard(L"12");
    window->set_text(gbk("编辑框1"), "");
    key('V', {VK_CONTROL});
    EXPECT_EQ(window->text(gbk("编辑框1")), "1");
    set_clipboard(from_gbk(gbk("共阳")));
    SendMessageW(pin, EM_SETSEL, 0, -1);
    key('V', {VK_CONTROL});
    EXPECT_EQ(window->text(gbk("编辑框1")), gbk("共"));
    // The program's own write is not limited.
    window->set_text(gbk("编辑框1"), "12");
    EXPECT_EQ(window->text(gbk("编辑框1")), "12");
}

// After a program write, undo cannot bring back the old text or a mix.
TEST_F(Keyboard, UndoAfterAProgramWriteKeepsTheWrittenText) {
    window->set_disabled(gbk("编辑框1"), false);
    for (const char* name : {"编辑框_常用", "编辑框1"}) {
        SCOPED_TRACE(name);
        focus(hwnd(name));
        key('A', {VK_CONTROL});
        key(VK_DELETE);
        window->set_text(gbk(name), "9");
        window->append_text(gbk(name), "");
        key('Z', {VK_CONTROL});
        EXPECT_EQ(window->text(gbk(name)), "9");
    }
}

TEST_F(Keyboard, DisabledPinBoxTakesNoInput) {
    focus(hwnd("编辑框_共阴"));
    click(on_screen(hwnd("编辑框1"), {12, 10}));
    EXPECT_NE(GetFocus(), hwnd("编辑框1"));
    key('5');
    EXPECT_EQ(window->text(gbk("编辑框1")), "0");
}

TEST_F(Keyboard, DisablingTheFocusedBoxPassesTheFocusOn) {
    window->set_disabled(gbk("编辑框8"), false);
    focus(hwnd("编辑框8"));
    window->set_disabled(gbk("编辑框8"), true);
    // To the next in the Tab order.
    EXPECT_EQ(focused_control(), gbk("按钮_确认"));
}

}  // namespace
}  // namespace kavelo::test
