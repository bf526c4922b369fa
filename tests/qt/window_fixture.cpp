/*
 * Gives each test a fresh, exposed main window whose events land in one list. Mouse helpers turn a
 * point of a control into window coordinates and send the input to the window, not to the widget,
 * so Qt itself finds which control is hit.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "qt_window.h"

namespace kavelo::test {

void WindowTest::SetUp() {
    window = build_main_window(recording_handlers(raised));
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt_top_level(*window)));
}

void WindowTest::TearDown() {
    // Destroyed before the queue is run, so that leftover events find no window.
    window.reset();
    QApplication::processEvents();
}

QWidget* WindowTest::widget(const char* utf8_name) const {
    QWidget* w = qt_widget(*window, gbk(utf8_name));
    EXPECT_NE(w, nullptr) << utf8_name;
    return w;
}

QWindow* WindowTest::window_handle() const { return qt_top_level(*window)->windowHandle(); }

QPoint WindowTest::in_window(const QWidget* control, QPoint local) const {
    // The control must lie inside the top-level widget: for one at (100, 50), the local point (35,
    // 6) becomes (135, 56).
    return control->mapTo(qt_top_level(*window), local);
}

void WindowTest::press(const QWidget* control, QPoint local) const {
    QTest::mousePress(window_handle(), Qt::LeftButton, {}, in_window(control, local));
}

void WindowTest::release(const QWidget* control, QPoint local) const {
    QTest::mouseRelease(window_handle(), Qt::LeftButton, {}, in_window(control, local));
}

void WindowTest::click(const QWidget* control, QPoint local) const {
    QTest::mouseClick(window_handle(), Qt::LeftButton, {}, in_window(control, local));
}

void WindowTest::double_click(const QWidget* control, QPoint local) const {
    QTest::mouseDClick(window_handle(), Qt::LeftButton, {}, in_window(control, local));
}

void WindowTest::focus(QWidget* control) const {
    // Activation has to come first: a control only becomes the application's focus widget in the
    // active window.
    qt_top_level(*window)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt_top_level(*window)));
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control);
}

}  // namespace kavelo::test
