// The main() of the Win32 window tests: the window system initialised once, as
// the program has it.
#include <gtest/gtest.h>

#include "window_system.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest discovery) needs no window system.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    kavelo::initialise_window_system();
    return RUN_ALL_TESTS();
}
