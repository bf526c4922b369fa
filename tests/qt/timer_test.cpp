// The window's timer: event 1 of the window at its interval, from the
// message loop, until stopped; a new start replaces the interval; no backlog
// of ticks after the loop was busy.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include "small_window.h"

namespace kavelo::test {
namespace {

std::size_t ticks(const std::vector<Raised>& raised) {
    return static_cast<std::size_t>(std::count(raised.begin(), raised.end(), Raised{"tick", "w"}));
}

TEST(WindowTimer, TicksUntilStopped) {
    SmallWindow w({});
    w.window().native().start_timer(20);
    EXPECT_EQ(ticks(w.take_raised()), 0U) << "no tick from the call itself";
    QTest::qWait(300);
    const std::size_t counted = ticks(w.take_raised());
    EXPECT_GE(counted, 5U);
    EXPECT_LE(counted, 16U);

    w.window().native().stop_timer();
    QTest::qWait(100);
    EXPECT_EQ(ticks(w.take_raised()), 0U);
    w.window().native().stop_timer();  // stopping a stopped timer does nothing
}

TEST(WindowTimer, StartingAgainReplacesTheInterval) {
    SmallWindow w({});
    w.window().native().start_timer(10);
    w.window().native().start_timer(200);
    QTest::qWait(120);
    EXPECT_EQ(ticks(w.take_raised()), 0U);
    QTest::qWait(200);
    EXPECT_GE(ticks(w.take_raised()), 1U);
}

TEST(WindowTimer, ABusyLoopGetsOneTickNotABacklog) {
    SmallWindow w({});
    w.window().native().start_timer(10);
    QThread::msleep(200);  // twenty ticks fall due while nothing runs the loop
    QCoreApplication::processEvents();
    EXPECT_LE(ticks(w.take_raised()), 1U);
}

TEST(WindowTimer, GoesWithTheWindow) {
    auto w = std::make_unique<SmallWindow>(std::vector<Record>{});
    w->window().native().start_timer(10);
    w.reset();
    QTest::qWait(50);  // a tick now would reach a window that is gone
}

}  // namespace
}  // namespace kavelo::test
