/*
 * Builds a fresh main window for each test, with handlers that append to the fixture's list, and
 * takes it down again afterwards. SetUp goes through open, which a test may call again for a new
 * window; doing so destroys the old one, so native handles fetched earlier are stale. Controls are
 * looked up by name through whichever window is current.
 */
#include "window_fixture.h"

#include "description.h"
#include "input.h"
#include "win32_window.h"

namespace kavelo::test {

HandlerTable recording_handlers(std::vector<Raised>& raised) {
    HandlerTable table;
    for (const char* name : {"main_window_created", "toggle_segment", "show_character",
                             "confirm_pin_map", "unlock_pin_map", "generate_code_table"}) {
        // The closure copies its handler name but refers to the caller's list, so that list must
        // outlive any window holding the table.
        table[name] = [&raised, handler = std::string(name)](Window& /*window*/,
                                                             const Text& sender) {
            raised.push_back({handler, sender});
        };
    }
    return table;
}

void WindowTest::SetUp() {
    if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
    open(recording_handlers(raised));
}

void WindowTest::open(HandlerTable handlers) {
    window.reset();
    std::string error;
    const auto description = main_window_description(&error);
    ASSERT_TRUE(description) << error;
    window = Window::build(*description, std::move(handlers), &error);
    ASSERT_NE(window, nullptr) << error;
    window->show();
    SetForegroundWindow(top());
    // The foreground change may not show at once, so messages are pumped until the window really
    // is in front.
    ASSERT_TRUE(pump_until([this] { return GetForegroundWindow() == top(); }));
    pump(50);
}

void WindowTest::TearDown() {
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
    // Nothing maps a handle back to a name, so each described control's handle is compared with
    // the focused one.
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
