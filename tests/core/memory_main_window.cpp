#include "memory_main_window.h"

#include "description.h"
#include "window_system.h"

namespace kavelo::test {

HandlerTable recording_handlers(std::vector<Raised>& raised) {
    HandlerTable table;
    for (const char* name : {"main_window_created", "toggle_segment", "show_character",
                             "confirm_pin_map", "unlock_pin_map", "generate_code_table"}) {
        table[name] = [&raised, handler = std::string(name)](Window& /*window*/,
                                                             const Text& sender) {
            raised.push_back({handler, sender});
        };
    }
    return table;
}

void MemoryWindowTest::open(memory::Style style, HandlerTable handlers) {
    window.reset();
    memory::reset(style);
    initialise_window_system();
    std::string error;
    const auto description = main_window_description(&error);
    ASSERT_TRUE(description) << error;
    window = Window::build(*description, std::move(handlers), &error);
    ASSERT_NE(window, nullptr) << error;
    window->show();
}

void MemoryWindowTest::TearDown() {
    // The core's queue of boxes outlives the test: nothing may stay up.
    for (int i = 0; i < 100 && platform().box_up; ++i) memory::answer_box();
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
