/*
 * Handlers that append their own name and the sender to a shared list stand in for the real ones,
 * so events can be compared in the order raised.
 */
#include "recording_window.h"

#include "description.h"

namespace kavelo::test {

HandlerTable recording_handlers(std::vector<Raised>& raised) {
    HandlerTable table;
    for (const char* name : {"main_window_created", "toggle_segment", "show_character",
                             "confirm_pin_map", "unlock_pin_map", "generate_code_table"}) {
        // The list is captured by reference, so it must outlive every copy of the handler.
        table[name] = [&raised, handler = std::string(name)](Window& /*window*/,
                                                             const Text& sender) {
            raised.push_back({handler, sender});
        };
    }
    return table;
}

std::unique_ptr<Window> build_main_window(HandlerTable handlers) {
    std::string error;
    const auto description = main_window_description(&error);
    if (!description) {
        ADD_FAILURE() << "the window description: " << error;
        return nullptr;
    }
    std::unique_ptr<Window> window = Window::build(*description, std::move(handlers), &error);
    // ADD_FAILURE lets the test run on, so callers must check for null.
    if (window == nullptr) ADD_FAILURE() << "the window: " << error;
    return window;
}

}  // namespace kavelo::test
