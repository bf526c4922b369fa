/*
 * Builds the main window and takes it through its created event, showing and activation, handing
 * it over once Qt reports it exposed and active.
 */
#include "open_main_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "qt_window.h"
#include "recording_window.h"

namespace kavelo::test {

std::unique_ptr<Window> open_main_window(HandlerTable handlers) {
    std::unique_ptr<Window> window = build_main_window(std::move(handlers));
    if (window == nullptr) return nullptr;
    window->raise_created();
    window->show();
    qt_top_level(*window)->activateWindow();
    if (!QTest::qWaitForWindowExposed(qt_top_level(*window)) ||
        !QTest::qWaitForWindowActive(qt_top_level(*window))) {
        ADD_FAILURE() << "the main window did not become active";
        // Returning here also destroys the window, since the local unique_ptr still owns it.
        return nullptr;
    }
    return window;
}

}  // namespace kavelo::test
