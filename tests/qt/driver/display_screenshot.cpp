// Draws the designer's window on the offscreen platform and saves it as a
// PNG, for the docs and for looking at the Qt side's drawing:
//   QT_QPA_PLATFORM=offscreen kavelo_qt_display_screenshot docs/screenshot-display-qt.png
// Run as a test program, it draws the window once and checks a picture came.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "open_display_window.h"
#include "qt_window.h"

namespace kavelo::test {
namespace {

TEST(DisplayScreenshot, TheWindowDrawsWhole) {
    const DisplayWindow display;
    Window* window = display.window();
    ASSERT_NE(window, nullptr);
    QTest::qWait(100);  // what the created handler queued is drawn too
    const QImage picture = qt_top_level(*window)->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    if (const char* out = std::getenv("KAVELO_SCREENSHOT")) EXPECT_TRUE(picture.save(out, "PNG"));
}

}  // namespace
}  // namespace kavelo::test
