// The main window built from the shipped description on the memory back end,
// in a desktop's or the browser's style, with handlers that record every
// event raised.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gbk.h"
#include "memory_platform.h"
#include "memory_window.h"
#include "recording_window.h"
#include "window.h"

namespace kavelo::test {

class MemoryWindowTest : public ::testing::Test {
  protected:
    void TearDown() override;

    // A fresh platform of `style`, initialised, and the main window built on
    // it with `handlers` and shown (its created event is not raised).
    void open(memory::Style style, HandlerTable handlers);
    void open(memory::Style style) { open(style, recording_handlers(raised)); }

    [[nodiscard]] memory::MemoryWindow& native() const { return memory::memory_window(*window); }
    [[nodiscard]] static memory::Platform& platform() { return memory::platform(); }
    // The control that has the focus, by name; empty for none.
    [[nodiscard]] Text focused() const;

    std::vector<Raised> raised;
    std::unique_ptr<Window> window;
};

// The same tests in both styles of platform.
class BothStyles : public MemoryWindowTest, public ::testing::WithParamInterface<memory::Style> {
  protected:
    void open(HandlerTable handlers) { MemoryWindowTest::open(GetParam(), std::move(handlers)); }
    void open() { MemoryWindowTest::open(GetParam()); }
    // The user closes the box that is up: in the browser's style now, on a
    // desktop the box's own loop has done it by the time message_box returns.
    void answer_box() const;
};

std::string style_name(const ::testing::TestParamInfo<memory::Style>& info);

}  // namespace kavelo::test
