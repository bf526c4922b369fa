// Multi-line boxes lay out a long line as the description asks
// (edit_box_scrolling.h): an unwrapped box with scroll bars keeps it on one
// line and scrolls sideways to its end; the main window's output box, left as
// it is, still wraps it and has no bars.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "description.h"
#include "gbk.h"
#include "input.h"
#include "win32_window.h"

namespace kavelo::test {
namespace {

// A code table's line, far wider than either box.
const char* const kLongLine =
    "unsigned char code duan_yin[16]={0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,0x07,0x7F,0x6F,0x77,"
    "0x7C,0x39,0x5E,0x79,0x71};  unsigned char code duan_yang[16]={0xC0,0xF9,0xA4,0xB0,0x99};";

// The main window with 编辑框_常用 as it ships, and over its top a copy that
// neither wraps nor hides its scroll bars, as the designer's code box.
class EditBoxScrolling : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
        auto description = main_window_description();
        ASSERT_TRUE(description);
        const Record* output = description->find(gbk("编辑框_常用"));
        ASSERT_NE(output, nullptr);
        Record code = *output;
        code.name = gbk("编辑框_代码");
        code.wrap = false;
        code.scroll_bars = true;
        code.text = kLongLine;
        // At the window's top, above every other control (the earlier lies on top).
        code.top = 8;
        description->records.insert(description->records.begin() + 1, code);
        std::string error;
        window = Window::build(*description, {}, &error);
        ASSERT_NE(window, nullptr) << error;
        window->show();
        SetForegroundWindow(win32_top_level(*window));
        ASSERT_TRUE(
            pump_until([this] { return GetForegroundWindow() == win32_top_level(*window); }));
        window->set_text(gbk("编辑框_常用"), kLongLine);
        output_box = win32_control(*window, gbk("编辑框_常用"));
        code_box = win32_control(*window, gbk("编辑框_代码"));
        ASSERT_NE(output_box, nullptr);
        ASSERT_NE(code_box, nullptr);
        pump(50);
    }

    void TearDown() override {
        window.reset();
        pump(10);
    }

    static LONG_PTR style(HWND box) { return GetWindowLongPtrW(box, GWL_STYLE); }
    static LRESULT line_count(HWND box) { return SendMessageW(box, EM_GETLINECOUNT, 0, 0); }
    // Where the box shows its first character, from its left edge: negative
    // once it has scrolled sideways.
    static int first_character_x(HWND box) {
        return static_cast<short>(LOWORD(SendMessageW(box, EM_POSFROMCHAR, 0, 0)));
    }

    std::unique_ptr<Window> window;
    HWND output_box = nullptr;
    HWND code_box = nullptr;
};

TEST_F(EditBoxScrolling, AnUnwrappedBoxKeepsALongLineWholeAndScrollsToItsEnd) {
    EXPECT_EQ(line_count(code_box), 1);
    EXPECT_NE(style(code_box) & WS_HSCROLL, 0);
    EXPECT_NE(style(code_box) & WS_VSCROLL, 0);
    EXPECT_NE(style(code_box) & ES_AUTOHSCROLL, 0);
    EXPECT_EQ(window->text(gbk("编辑框_代码")), kLongLine);
    const int at_start = first_character_x(code_box);
    EXPECT_GE(at_start, 0);

    // The user's click and End key take the view to the line's end.
    click(on_screen(code_box, {10, 10}));
    ASSERT_TRUE(pump_until([this] { return GetFocus() == code_box; }));
    key(VK_END);
    ASSERT_TRUE(pump_until([&] { return first_character_x(code_box) < 0; }))
        << first_character_x(code_box);
    EXPECT_GT(GetScrollPos(code_box, SB_HORZ), 0);
}

TEST_F(EditBoxScrolling, TheOutputBoxStillWrapsALongLineWithoutBars) {
    EXPECT_GT(line_count(output_box), 1);
    EXPECT_EQ(style(output_box) & (WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL), 0);
}

}  // namespace
}  // namespace kavelo::test
