// The edit boxes of the display designer: the user's changes raise "changed"
// (event 1), the program's writes do not; a read-only box takes the focus
// but no typing; a live box tells screen readers about the program's writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "description.h"
#include "gbk.h"
#include "input.h"
#include "win32_window.h"

namespace kavelo::test {
namespace {

// Two boxes of the main window's description: 编辑框_共阳 editable, with a
// handler for its changes, and 编辑框_共阴 read-only and live.
class EditBoxEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
        auto description = main_window_description();
        ASSERT_TRUE(description);
        for (Record& r : description->records) {
            if (r.name == gbk("编辑框_共阳")) r.events[1] = "box_changed";
            if (r.name == gbk("编辑框_共阴")) {
                r.read_only = true;
                r.live = true;
                r.events[1] = "box_changed";
            }
        }
        HandlerTable handlers;
        handlers["box_changed"] = [this](Window& w, const Text& sender) {
            changes.push_back({sender, w.text(sender)});
        };
        std::string error;
        window = Window::build(*description, std::move(handlers), &error);
        ASSERT_NE(window, nullptr) << error;
        window->show();
        SetForegroundWindow(win32_top_level(*window));
        ASSERT_TRUE(
            pump_until([this] { return GetForegroundWindow() == win32_top_level(*window); }));
        editable = win32_control(*window, gbk("编辑框_共阳"));
        read_only = win32_control(*window, gbk("编辑框_共阴"));
        ASSERT_NE(editable, nullptr);
        ASSERT_NE(read_only, nullptr);
        pump(50);
    }

    void TearDown() override {
        window.reset();
        pump(10);
    }

    void focus(HWND box) {
        SetFocus(box);
        ASSERT_TRUE(pump_until([box] { return GetFocus() == box; }));
    }

    struct Change {
        Text sender;
        Text text;  // the box's text as the handler saw it
        friend bool operator==(const Change&, const Change&) = default;
    };
    std::vector<Change> changes;
    std::unique_ptr<Window> window;
    HWND editable = nullptr;
    HWND read_only = nullptr;
};

TEST_F(EditBoxEvents, EachTypedChangeRaisesChangedOnceAfterItHappened) {
    window->set_text(gbk("编辑框_共阳"), "");
    focus(editable);
    key('1');
    key('2');
    key(VK_BACK);
    pump(30);
    const Text name = gbk("编辑框_共阳");
    EXPECT_EQ(changes, (std::vector<Change>{{name, "1"}, {name, "12"}, {name, "1"}}));
    // A key that changes nothing raises nothing.
    changes.clear();
    key(VK_LEFT);
    key(VK_LEFT);
    key(VK_BACK);  // at the start: nothing to delete
    pump(30);
    EXPECT_TRUE(changes.empty());
}

TEST_F(EditBoxEvents, PasteCutAndUndoAreChangesToo) {
    window->set_text(gbk("编辑框_共阳"), "abc");
    focus(editable);
    key('A', {VK_CONTROL});
    key('X', {VK_CONTROL});
    pump(30);
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes.back().text, "");
    key('V', {VK_CONTROL});
    pump(30);
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(changes.back().text, "abc");
    key(VK_END);
    key('D');
    pump(30);
    ASSERT_EQ(changes.size(), 3U);
    // Undo takes the typing back: one change, to a text before it.
    key('Z', {VK_CONTROL});
    pump(30);
    ASSERT_EQ(changes.size(), 4U);
    EXPECT_EQ(changes.back().text, window->text(gbk("编辑框_共阳")));
    EXPECT_NE(changes.back().text, "abcd");
}

TEST_F(EditBoxEvents, TheProgramsWritesRaiseNothing) {
    focus(editable);
    window->set_text(gbk("编辑框_共阳"), "0x3F");
    window->append_text(gbk("编辑框_共阳"), ",0x06");
    window->set_text(gbk("编辑框_共阴"), "0xC0");
    window->append_text(gbk("编辑框_共阴"), ",0xF9");
    pump(30);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(window->text(gbk("编辑框_共阳")), "0x3F,0x06");
    // The user's next key is a change again.
    key(VK_END);
    key('7');
    pump(30);
    EXPECT_EQ(changes, (std::vector<Change>{{gbk("编辑框_共阳"), "0x3F,0x067"}}));
}

TEST_F(EditBoxEvents, AReadOnlyBoxTakesTheFocusAndCopiesButRefusesTyping) {
    window->set_text(gbk("编辑框_共阴"), "0x3F");
    EXPECT_NE(GetWindowLongPtrW(read_only, GWL_STYLE) & ES_READONLY, 0);
    EXPECT_NE(GetWindowLongPtrW(read_only, GWL_STYLE) & WS_TABSTOP, 0);
    focus(read_only);
    key(VK_END);
    key('7');
    key(VK_BACK);
    key(VK_DELETE);
    key('V', {VK_CONTROL});
    key('X', {VK_CONTROL});
    pump(30);
    EXPECT_EQ(window->text(gbk("编辑框_共阴")), "0x3F");
    EXPECT_TRUE(changes.empty());
    // Selecting and copying work.
    key('A', {VK_CONTROL});
    key('C', {VK_CONTROL});
    pump(30);
    ASSERT_NE(OpenClipboard(nullptr), FALSE);
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data)); chars != nullptr)
            text = chars;
        GlobalUnlock(data);
    }
    CloseClipboard();
    EXPECT_EQ(text, L"0x3F");
}

// What a screen reader hears of: value changes of the read-only box.
std::vector<HWND>& value_changes() {
    static std::vector<HWND> seen;
    return seen;
}

void CALLBACK on_value_change(HWINEVENTHOOK /*hook*/, DWORD event, HWND hwnd, LONG object,
                              LONG child, DWORD /*thread*/, DWORD /*time*/) {
    if (event == EVENT_OBJECT_VALUECHANGE && object == OBJID_CLIENT && child == CHILDID_SELF)
        value_changes().push_back(hwnd);
}

TEST_F(EditBoxEvents, ALiveBoxAnnouncesTheProgramsWrites) {
    value_changes().clear();
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                        on_value_change, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    window->set_text(gbk("编辑框_共阴"), "0x3F");
    window->append_text(gbk("编辑框_共阴"), ",0x06");
    window->set_text(gbk("编辑框_共阳"), "0x3F");
    pump(50);
    UnhookWinEvent(hook);
    const auto count = std::count(value_changes().begin(), value_changes().end(), read_only);
    EXPECT_GE(count, 2);
    EXPECT_EQ(std::count(value_changes().begin(), value_changes().end(), editable), 0);
}

}  // namespace
}  // namespace kavelo::test
