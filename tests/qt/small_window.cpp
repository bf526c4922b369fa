/*
 * Builds a window from records written in a test, shows it, and collects the events it raises. The
 * constructor puts a window record ahead of the caller's controls, binds handlers that append to
 * one list, and waits until the window is active; the tests then act on the widgets and drain the
 * list.
 */
#include "small_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <utility>

#include "gbk.h"
#include "qt_window.h"

namespace kavelo::test {

Record edit_box_record(const char* utf8_name, int top, bool multi_line) {
    Record r;
    r.name = gbk(utf8_name);
    r.kind = ControlKind::edit_box;
    // Must equal the name of the window record that the SmallWindow constructor makes.
    r.parent = "w";
    r.left = 10;
    r.top = top;
    r.width = 200;
    r.height = multi_line ? 60 : 21;
    r.flags = flag_visible | flag_focus;
    r.multi_line = multi_line;
    r.events = {{1, "edited"}};
    return r;
}

SmallWindow::SmallWindow(std::vector<Record> controls) {
    Record w;
    w.name = "w";
    w.kind = ControlKind::window;
    w.width = 240;
    w.height = 320;
    w.flags = flag_visible;
    w.events = {{1, "tick"}};
    WindowDescription description{{std::move(w)}};
    for (Record& r : controls) description.records.push_back(std::move(r));
    HandlerTable handlers;
    for (const char* name : {"edited", "tick"})
        handlers[name] = [this, handler = std::string(name)](Window&, const Text& sender) {
            raised_.push_back({handler, sender});
        };
    std::string error;
    window_ = Window::build(description, std::move(handlers), &error);
    // After a failed build window_ stays null; widget() allows for that, while window(), handle()
    // and focus() need a built window.
    if (window_ == nullptr) {
        ADD_FAILURE() << "the window: " << error;
        return;
    }
    window_->show();
    qt_top_level(*window_)->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(qt_top_level(*window_)));
}

SmallWindow::~SmallWindow() {
    // The window goes while raised_ still exists, and events left in the queue are run before the
    // next test starts.
    window_.reset();
    QApplication::processEvents();
}

QWindow* SmallWindow::handle() const { return qt_top_level(*window_)->windowHandle(); }

QWidget* SmallWindow::widget(const char* utf8_name) const {
    QWidget* w = window_ == nullptr ? nullptr : qt_widget(*window_, gbk(utf8_name));
    EXPECT_NE(w, nullptr) << utf8_name;
    return w;
}

void SmallWindow::focus(QWidget* control) const {
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control);
}

std::vector<Raised> SmallWindow::take_raised() {
    // Events still queued are delivered first, so they count in this batch and not in the next.
    QApplication::processEvents();
    return std::exchange(raised_, {});
}

}  // namespace kavelo::test
