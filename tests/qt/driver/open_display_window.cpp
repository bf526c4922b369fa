/*
 * Points XDG_CONFIG_HOME at a temporary folder, then builds, shows and activates the window; the
 * destructor undoes this in reverse. A failed step records a test failure and leaves window()
 * null.
 */
#include "open_display_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>

#include "description.h"
#include "qt_window.h"

namespace kavelo::test {

DisplayWindow::DisplayWindow()
    : config_before_(qgetenv("XDG_CONFIG_HOME")),
      had_config_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    if (!config_.isValid()) {
        ADD_FAILURE() << "no folder for the settings";
        return;
    }
    // Set before the build, so handlers already find the temporary folder when the created event
    // runs.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    std::string error;
    const auto description = display_window_description(&error);
    if (!description) {
        ADD_FAILURE() << "the designer's description: " << error;
        return;
    }
    window_ = Window::build(*description, display_handlers(designer_), &error);
    if (window_ == nullptr) {
        ADD_FAILURE() << "the designer's window: " << error;
        return;
    }
    window_->raise_created();
    window_->show();
    qt_top_level(*window_)->activateWindow();
    if (!QTest::qWaitForWindowExposed(qt_top_level(*window_)) ||
        !QTest::qWaitForWindowActive(qt_top_level(*window_))) {
        ADD_FAILURE() << "the designer's window did not become active";
        // Dropped so that a caller's one null check covers this failure too.
        window_.reset();
    }
}

DisplayWindow::~DisplayWindow() {
    // The window goes, and queued events run, while the variable still names the temporary folder.
    window_.reset();
    QApplication::processEvents();
    // qgetenv gives an empty value for both unset and empty, so the flag decides.
    if (had_config_) {
        qputenv("XDG_CONFIG_HOME", config_before_);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace kavelo::test
