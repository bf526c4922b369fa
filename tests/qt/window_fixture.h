// A main window built from the shipped description, shown, with handlers
// that record every event raised.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "gbk.h"
#include "recording_window.h"
#include "window.h"

class QWidget;
class QWindow;

namespace kavelo::test {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The widget of a control named in UTF-8.
    QWidget* widget(const char* utf8_name) const;
    QWindow* window_handle() const;
    // A point of `control`, in the coordinates of the window's client area.
    QPoint in_window(const QWidget* control, QPoint local) const;
    // Real mouse input, delivered to the window as the platform would.
    void press(const QWidget* control, QPoint local) const;
    void release(const QWidget* control, QPoint local) const;
    void click(const QWidget* control, QPoint local) const;
    void double_click(const QWidget* control, QPoint local) const;
    // Gives `control` the keyboard focus in the active window.
    void focus(QWidget* control) const;

    std::vector<Raised> raised;
    std::unique_ptr<Window> window;
};

}  // namespace kavelo::test
