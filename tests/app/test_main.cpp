#include <gtest/gtest.h>

#include <QApplication>

#include "window_system.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest discovery) needs no window system.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Death tests start a fresh copy of this program rather than fork Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    kavelo::initialise_window_system();  // fonts and colours, as the program has them
    return RUN_ALL_TESTS();
}
