// The designer's window as kavelo-display opens it: built from the shipped
// description with its real handlers, its created event raised, shown and
// active. Its settings are kept in a folder of its own, made empty for it, so
// that no run sees another's and the user's own stay untouched.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "display_handlers.h"
#include "window.h"

namespace kavelo::test {

class DisplayWindow {
  public:
    DisplayWindow();
    ~DisplayWindow();
    DisplayWindow(const DisplayWindow&) = delete;
    DisplayWindow& operator=(const DisplayWindow&) = delete;
    DisplayWindow(DisplayWindow&&) = delete;
    DisplayWindow& operator=(DisplayWindow&&) = delete;

    // The window, or nullptr (and a failure of the current test) when it
    // could not be opened.
    [[nodiscard]] Window* window() const { return window_.get(); }

  private:
    QTemporaryDir config_;
    QByteArray config_before_;
    bool had_config_ = false;
    DisplayDesigner designer_;
    std::unique_ptr<Window> window_;
};

}  // namespace kavelo::test
