// The main() of the window test programs: one application object with the
// program's fonts and colours, on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "window_system.h"

namespace {

QtMessageHandler qt_handler = nullptr;

// The offscreen platform warns of every window feature it lacks (raise,
// keyboard grabs, size hints) each time a list or a message box opens;
// thousands of those would bury what matters.
void drop_platform_notes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (qt_handler != nullptr) qt_handler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest discovery) needs no window system.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt_handler = qInstallMessageHandler(drop_platform_notes);
    // Death tests start a fresh copy of this program rather than fork Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    kavelo::initialise_window_system();  // fonts and colours, as the program has them
    return RUN_ALL_TESTS();
}
