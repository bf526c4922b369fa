// An event storm on the real main window: thousands of random user actions
// from a seeded generator, each followed by a check of the whole window
// against what the actions must have produced. The model and the action mix
// are shared with the other back ends (tests/driven); this program only
// sends Qt input. The seed is printed; KAVELO_STORM_SEED repeats a run and
// KAVELO_STORM_ACTIONS sets its length.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "handlers.h"
#include "open_main_window.h"
#include "qt_driver.h"
#include "segment_codes.h"
#include "storm.h"
#include "window.h"

namespace kavelo::storm {
namespace {

constexpr long kDefaultActions = 20000;

TEST(EventStorm, RandomUserActionsKeepTheWindowConsistent) {
    const auto [seed, steps] = storm_from_environment(kDefaultActions, std::cout);

    SegmentCodes codes;
    const std::unique_ptr<Window> window = test::open_main_window(main_window_handlers(codes));
    ASSERT_NE(window, nullptr);
    QtDriver driver(*window, codes);
    // The storm aims by the description's places: they must be the window's.
    ASSERT_EQ(driver.misplaced_controls(), "");

    const auto start = std::chrono::steady_clock::now();
    Storm storm(driver, seed);
    const bool passed = storm.run(steps);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    storm.print_summary(std::cout);
    std::cout << "storm took " << took.count() << " s" << std::endl;
    EXPECT_TRUE(passed) << storm.report();
}

}  // namespace
}  // namespace kavelo::storm
