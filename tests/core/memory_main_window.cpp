/*
 * Sets up and clears away the main window on the memory platform for each test, in an order that
 * never leaves a window standing on a platform already reset.
 */
#include "memory_main_window.h"

#include "window_system.h"

namespace kavelo::test {

void MemoryWindowTest::open(memory::Style style, HandlerTable handlers) {
    // The old window goes before the platform it was built on is reset.
    window.reset();
    memory::reset(style);
    initialise_window_system();
    window = build_main_window(std::move(handlers));
    ASSERT_NE(window, nullptr);
    window->show();
}

void MemoryWindowTest::TearDown() {
    // The core's queue of boxes outlives the test: nothing may stay up.
    for (int i = 0; i < 100 && platform().box_up; ++i) memory::answer_box();
    // An empty routine replaces whatever the test registered, so it cannot run in a later one.
    register_exit_routine({});
    window.reset();
    memory::reset();
}

Text MemoryWindowTest::focused() const {
    const auto f = native().focused();
    return f ? native().name_of(*f) : Text();
}

void BothStyles::answer_box() const {
    if (GetParam() == memory::Style::browser) memory::answer_box();
}

std::string style_name(const ::testing::TestParamInfo<memory::Style>& info) {
    return info.param == memory::Style::desktop ? "Desktop" : "Browser";
}

}  // namespace kavelo::test
