// The designer's window built from its shipped description on the memory
// back end, with the designer's own handlers, and the user's input on it by
// the controls' readable (UTF-8) names.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bmp_image.h"
#include "display_handlers.h"
#include "gbk.h"
#include "memory_platform.h"
#include "memory_window.h"
#include "window.h"

namespace kavelo::test {

class DisplayWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window with a fresh designer state, raises its created
    // event (which loads the kept settings) and shows it.
    void open();
    // The window goes, as when the program ends; the platform stays.
    void close();

    [[nodiscard]] memory::MemoryWindow& native() const { return memory::memory_window(*window); }
    [[nodiscard]] static memory::Platform& platform() { return memory::platform(); }

    void type(const char* box, const std::string& utf8) { native().type(gbk(box), gbk(utf8)); }
    void choose(const char* combo, int item) { native().choose(gbk(combo), item); }
    void click(const char* control) { native().click(gbk(control)); }
    // An edit box's text, as UTF-8.
    [[nodiscard]] std::string text(const char* box) const;
    [[nodiscard]] int selection(const char* combo) const {
        return window->current_selection(gbk(combo));
    }
    [[nodiscard]] bool enabled(const char* control) const {
        return native().control(gbk(control)).enabled;
    }
    // The control with the keyboard focus, as UTF-8 ("" none).
    [[nodiscard]] std::string focused() const;
    // The preview as pixels.
    [[nodiscard]] BmpImage preview() const;

    std::unique_ptr<DisplayDesigner> designer;
    std::unique_ptr<Window> window;
};

}  // namespace kavelo::test
