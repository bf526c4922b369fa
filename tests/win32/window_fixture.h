// A main window built from the shipped description, shown and in front, with
// handlers that record every event raised.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "gbk.h"
#include "recording_window.h"
#include "window.h"

namespace kavelo::test {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and shows the window with `handlers`, in front of any other.
    void open(HandlerTable handlers);

    // The window of a control named in UTF-8.
    [[nodiscard]] HWND hwnd(const char* utf8_name) const;
    [[nodiscard]] HWND top() const;
    // The GBK name of the control that has the focus, or empty.
    [[nodiscard]] Text focused_control() const;
    // Gives `control` the keyboard focus.
    void focus(HWND control) const;

    std::vector<Raised> raised;
    std::unique_ptr<Window> window;
};

}  // namespace kavelo::test
