/*
 * Builds and shows the main window, then waits until it is exposed and active; a step that fails
 * records a test failure and gives nullptr, and a window already built is destroyed with its
 * unique_ptr.
 */
#include "open_main_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>

#include "description.h"
#include "qt_window.h"

namespace kavelo::test {

std::unique_ptr<Window> open_main_window(HandlerTable handlers) {
    std::string error;
    const auto description = main_window_description(&error);
    if (!description) {
        ADD_FAILURE() << "description: " << error;
        return nullptr;
    }
    std::unique_ptr<Window> window = Window::build(*description, std::move(handlers), &error);
    if (window == nullptr) {
        ADD_FAILURE() << "window: " << error;
        return nullptr;
    }
    window->raise_created();
    window->show();
    qt_top_level(*window)->activateWindow();
    // Both waits give up after a time, so a window that never activates fails the test instead of
    // hanging it.
    if (!QTest::qWaitForWindowExposed(qt_top_level(*window)) ||
        !QTest::qWaitForWindowActive(qt_top_level(*window))) {
        ADD_FAILURE() << "the main window did not become active";
        return nullptr;
    }
    return window;
}

}  // namespace kavelo::test
