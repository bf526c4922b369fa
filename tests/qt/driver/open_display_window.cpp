#include "open_display_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>

#include "description.h"
#include "display_handlers.h"
#include "qt_window.h"

namespace kavelo::test {

std::unique_ptr<Window> open_display_window() {
    std::string error;
    const auto description = display_window_description(&error);
    if (!description) {
        ADD_FAILURE() << "the designer's description: " << error;
        return nullptr;
    }
    std::unique_ptr<Window> window = Window::build(*description, display_handlers(), &error);
    if (window == nullptr) {
        ADD_FAILURE() << "the designer's window: " << error;
        return nullptr;
    }
    window->raise_created();
    window->show();
    qt_top_level(*window)->activateWindow();
    if (!QTest::qWaitForWindowExposed(qt_top_level(*window)) ||
        !QTest::qWaitForWindowActive(qt_top_level(*window))) {
        ADD_FAILURE() << "the designer's window did not become active";
        return nullptr;
    }
    return window;
}

}  // namespace kavelo::test
