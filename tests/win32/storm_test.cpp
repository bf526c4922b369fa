// The event storm on the real main window under the Win32 back end: random
// user actions from a seeded generator, each followed by a check of the
// whole window. The model and the action mix are shared with the other back
// ends (tests/driven); this program only sends input through SendInput.
// The seed is printed; KAVELO_STORM_SEED repeats a run and
// KAVELO_STORM_ACTIONS sets its length.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "handlers.h"
#include "input.h"
#include "storm.h"
#include "storm_driver.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

constexpr long kDefaultActions = 150;

class EventStorm : public WindowTest {
  protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
        open(main_window_handlers(codes));
        window->raise_created();
    }

    SegmentCodes codes;
};

TEST_F(EventStorm, RandomUserActionsKeepTheWindowConsistent) {
    const auto [seed, steps] = storm::storm_from_environment(kDefaultActions, std::cout);
    StormDriver driver(*window, codes);
    // The storm aims by the description's places: they must be the window's.
    ASSERT_EQ(driver.misplaced_controls(), "");
    const auto start = std::chrono::steady_clock::now();
    storm::Storm storm(driver, seed, StormDriver::capabilities());
    const bool passed = storm.run(steps);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    storm.print_summary(std::cout);
    std::cout << "storm took " << took.count() << " s" << std::endl;
    EXPECT_TRUE(passed) << storm.report();
}

}  // namespace
}  // namespace kavelo::test
