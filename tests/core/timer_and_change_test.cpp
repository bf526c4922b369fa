// The window's timer and an edit box's change event: both reach the handlers
// through the core's one queue; a tick that finds one waiting is dropped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "carried_description.h"
#include "gbk.h"
#include "memory_platform.h"
#include "memory_window.h"
#include "window.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using Log = std::vector<std::string>;

// Fixture around one small window on the memory platform. Handlers refer to a log local to the
// test body, which is gone when TearDown destroys the window, so nothing may raise events that
// late.
class TimerAndChange : public ::testing::Test {
  protected:
    void SetUp() override {
        memory::reset();
        platform::initialise("test");
    }
    // The window goes first, while the platform it was built on is still up.
    void TearDown() override {
        window.reset();
        platform::shut_down();
    }
    // Builds and shows the window. The description ties event numbers to handler names, which are
    // looked up in `handlers`; a test may leave out names it doesn't use and the window is still
    // built.
    void open(HandlerTable handlers) {
        const auto d = parse_description(carried(R"({
            "window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 200,
                       "height": 100, "flags": 1, "events": {"1": "tick"}},
            "controls": [
              {"name": "e", "kind": "EditBox", "parent": "w", "left": 1, "top": 1, "width": 50,
               "height": 20, "flags": 5, "max_length": 4, "events": {"1": "changed"}},
              {"name": "r", "kind": "EditBox", "parent": "w", "left": 1, "top": 30, "width": 50,
               "height": 20, "flags": 5, "read_only": true, "text": "x",
               "events": {"1": "changed"}},
              {"name": "b", "kind": "Button", "parent": "w", "left": 60, "top": 1, "width": 50,
               "height": 20, "flags": 5, "events": {"0": "click"}}]})"));
        ASSERT_TRUE(d);
        window = Window::build(*d, std::move(handlers));
        ASSERT_TRUE(window);
        window->show();
    }
    // Valid only after open() has built the window.
    [[nodiscard]] memory::MemoryWindow& native() const { return memory::memory_window(*window); }

    std::unique_ptr<Window> window;
};

TEST_F(TimerAndChange, TicksRunWhileTheTimerRuns) {
    Log log;
    open({{"tick", [&log](Window&, const Text& sender) { log.push_back("tick " + sender); }}});
    // Not started yet, so this tick reaches no handler.
    native().tick();
    EXPECT_TRUE(log.empty());
    window->start_timer(3);  // below the shortest interval
    EXPECT_EQ(native().timer_interval(), 10);
    // Starting a running timer replaces its interval: 10 becomes 250.
    window->start_timer(250);
    EXPECT_EQ(native().timer_interval(), 250);
    native().tick();
    native().tick();
    window->stop_timer();
    native().tick();
    EXPECT_EQ(log, (Log{"tick w", "tick w"}));
}

// The click's handler holds the queue. The first tick waits, the typed text queues its change
// behind it, and the two later ticks are dropped because one is already waiting. That one keeps
// its place, so "tick" comes before "changed".
TEST_F(TimerAndChange, TicksDueWhileAHandlerRunsWaitAsOne) {
    Log log;
    HandlerTable handlers;
    handlers["tick"] = [&log](Window&, const Text&) { log.emplace_back("tick"); };
    handlers["changed"] = [&log](Window&, const Text&) { log.emplace_back("changed"); };
    // Calls native() when the click runs, by which time open() has set the window.
    handlers["click"] = [&log, this](Window&, const Text&) {
        log.emplace_back("click begins");
        native().tick();
        native().type("e", "1");
        native().tick();
        native().tick();
        log.emplace_back("click ends");
    };
    open(std::move(handlers));
    window->start_timer(100);
    native().click("b");
    EXPECT_EQ(log, (Log{"click begins", "click ends", "tick", "changed"}));
}

TEST_F(TimerAndChange, ChangedIsTheUsersOnly) {
    Log log;
    open({{"changed", [&log](Window& w, const Text& sender) {
               log.push_back(sender + "=" + w.text(sender));
           }}});
    native().type("e", "12345");  // cut to the box's four characters
    native().type("e", "1234");   // the same text: no change
    // The program's own writes change the text but raise no event, so the log stays at the one
    // typed edit.
    window->set_text("e", "9");
    window->append_text("e", "8");
    native().type("r", "y");  // read-only: the user cannot change it
    EXPECT_EQ(log, (Log{"e=1234"}));
    EXPECT_EQ(window->text("r"), "x");
}

// A change is judged against the text last seen, whether the user or the program put it there.
TEST_F(TimerAndChange, ATextAsLastSeenIsNoChange) {
    Log log;
    open({{"changed", [&log](Window& w, const Text& sender) {
               log.push_back(sender + "=" + w.text(sender));
           }}});
    native().tell_of_change("e");  // the text as built
    native().type("e", "12");
    native().tell_of_change("e");  // told twice of one edit
    // This write makes "7" the text last seen. Were "12" still remembered, the typing below would
    // pass for no change and the second entry would be missing.
    window->set_text("e", "7");
    native().tell_of_change("e");  // the program's write is no user's change
    native().type("e", "12");      // back to a text seen before: a change
    EXPECT_EQ(log, (Log{"e=12", "e=12"}));
}

}  // namespace
}  // namespace kavelo::test
