/*
 * Gives each test a freshly built main window that is shown and in the foreground. Windows handles
 * messages only while pump() or pump_until() runs, so every step that depends on them is followed
 * by one. open() may be called again within a test and then replaces the window.
 */
#include "window_fixture.h"

#include "description.h"
#include "input.h"
#include "win32_window.h"

namespace kavelo::test {

void WindowTest::SetUp() {
    if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
    open(recording_handlers(raised));
}

void WindowTest::open(HandlerTable handlers) {
    window.reset();
    window = build_main_window(std::move(handlers));
    ASSERT_NE(window, nullptr);
    window->show();
    SetForegroundWindow(top());
    ASSERT_TRUE(pump_until([this] { return GetForegroundWindow() == top(); }));
    pump(50);
}

void WindowTest::TearDown() {
    // After a skipped SetUp the pointer is null and reset() does nothing.
    window.reset();
    pump(10);
}

HWND WindowTest::hwnd(const char* utf8_name) const {
    HWND w = win32_control(*window, gbk(utf8_name));
    EXPECT_NE(w, nullptr) << utf8_name;
    return w;
}

HWND WindowTest::top() const { return win32_top_level(*window); }

Text WindowTest::focused_control() const {
    HWND focus = GetFocus();
    const auto description = main_window_description();
    if (focus == nullptr || !description) return {};
    // Searches by handle, since the focus is known only as an HWND.
    for (const Record& r : description->records)
        if (win32_control(*window, r.name) == focus) return r.name;
    return {};
}

void WindowTest::focus(HWND control) const {
    SetFocus(control);
    pump(10);
    ASSERT_EQ(GetFocus(), control);
}

}  // namespace kavelo::test
