// The window's timer on Win32: ticks from the message loop while it runs,
// none once stopped, a new start replaces the interval, and ticks missed
// while the program was busy are not made up for.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "description.h"
#include "gbk.h"
#include "input.h"
#include "win32_window.h"

namespace kavelo::test {
namespace {

class WindowTimer : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
        auto description = main_window_description();
        ASSERT_TRUE(description);
        description->records.front().events[1] = "tick";
        HandlerTable handlers;
        handlers["tick"] = [this](Window& /*window*/, const Text& sender) {
            ++ticks;
            EXPECT_EQ(sender, gbk("窗口1"));
        };
        std::string error;
        window = Window::build(*description, std::move(handlers), &error);
        ASSERT_NE(window, nullptr) << error;
        window->show();
        pump(30);
    }

    void TearDown() override {
        window.reset();
        pump(10);
    }

    int ticks = 0;
    std::unique_ptr<Window> window;
};

TEST_F(WindowTimer, TicksWhileRunningAndStopsWhenStopped) {
    window->start_timer(40);
    ASSERT_TRUE(pump_until([this] { return ticks >= 3; }, 3000));
    window->stop_timer();
    const int at_stop = ticks;
    pump(300);
    EXPECT_EQ(ticks, at_stop);
    // Stopped twice, or never started: nothing happens.
    window->stop_timer();
    pump(50);
    EXPECT_EQ(ticks, at_stop);
}

TEST_F(WindowTimer, StartingAgainReplacesTheInterval) {
    window->start_timer(20);
    window->start_timer(2000);
    pump(400);
    EXPECT_EQ(ticks, 0);
    window->start_timer(30);
    EXPECT_TRUE(pump_until([this] { return ticks >= 1; }, 2000));
    window->stop_timer();
}

TEST_F(WindowTimer, TicksMissedWhileBusyAreDroppedNotQueued) {
    window->start_timer(50);
    // Busy for ten intervals, without a look at the queue.
    Sleep(500);
    pump(15);
    EXPECT_LE(ticks, 1);
    window->stop_timer();
}

TEST_F(WindowTimer, EndsWithTheWindow) {
    window->start_timer(10);
    window.reset();
    pump(100);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace kavelo::test
