// A small window described in the test itself, shown and active, with
// handlers that record each event: for behaviours the main window's
// description does not reach (read-only and live boxes, edit events, the timer).
#pragma once

#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "recording_window.h"
#include "window.h"

namespace kavelo::test {

// An edit box record named `utf8_name`, focusable and shown, at (10, top).
Record edit_box_record(const char* utf8_name, int top, bool multi_line = false);

class SmallWindow {
  public:
    // The window with these controls; every edit box's event 1 and the
    // window's event 1 are recorded as "edited" and "tick".
    explicit SmallWindow(std::vector<Record> controls);
    SmallWindow(const SmallWindow&) = delete;
    SmallWindow& operator=(const SmallWindow&) = delete;
    SmallWindow(SmallWindow&&) = delete;
    SmallWindow& operator=(SmallWindow&&) = delete;
    ~SmallWindow();

    [[nodiscard]] Window& window() const { return *window_; }
    [[nodiscard]] QWidget* widget(const char* utf8_name) const;
    [[nodiscard]] QWindow* handle() const;
    // Gives the control the keyboard focus in the active window.
    void focus(QWidget* control) const;
    // The events raised so far, each taken once.
    std::vector<Raised> take_raised();

  private:
    std::vector<Raised> raised_;
    std::unique_ptr<Window> window_;
};

}  // namespace kavelo::test
