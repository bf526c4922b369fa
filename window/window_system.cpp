#include "window_system.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "control_names.h"

namespace kavelo {
namespace {

struct WindowSystem {
    std::string program_name = "kavelo";
    std::unique_ptr<Window> main_window;
    std::function<void()> exit_routine;
    bool reporting_fault = false;
    bool loop_runs_on = false;  // the loop returned with the window still up
};

WindowSystem& state() {
    static WindowSystem system;
    return system;
}

void shut_down() {
    WindowSystem& s = state();
    run_exit_routine();
    s.main_window.reset();
    platform::shut_down();
}

}  // namespace

int run_window_program(int argc, char** argv, const std::function<int()>& start) {
    if (argc > 0 && argv != nullptr && argv[0] != nullptr && argv[0][0] != '\0')
        state().program_name = argv[0];
    int result = 0;
    try {
        result = start();
    } catch (...) {
        fatal_fault(0);
    }
    if (!state().loop_runs_on) shut_down();
    return result;
}

void message_loop_ended(int /*code*/) {
    WindowSystem& s = state();
    if (!std::exchange(s.loop_runs_on, false)) return;
    shut_down();
}

void initialise_window_system() { platform::initialise(state().program_name); }

void register_exit_routine(std::function<void()> routine) {
    state().exit_routine = std::move(routine);
}

void run_exit_routine() {
    std::function<void()> routine = std::exchange(state().exit_routine, nullptr);
    if (routine) routine();
}

Window& load_main_window(HandlerTable handlers) {
    if (!platform::initialised()) fatal_fault(0);
    const std::optional<WindowDescription> description = main_window_description();
    if (!description) fatal_fault(0);
    std::unique_ptr<Window> window = Window::build(*description, std::move(handlers));
    if (window == nullptr) fatal_fault(0);
    WindowSystem& s = state();
    s.main_window = std::move(window);
    s.main_window->raise_created();
    s.main_window->show();
    return *s.main_window;
}

Window* main_window() { return state().main_window.get(); }

int run_message_loop() {
    const std::optional<int> code = platform::run_message_loop();
    if (code) return *code;
    state().loop_runs_on = true;
    return 0;
}

void message_box(const Text& text, const Text& title) {
    if (!platform::initialised()) fatal_fault(0);
    platform::message_box(text, title);
}

void fatal_fault(int number) {
    WindowSystem& s = state();
    s.exit_routine = nullptr;
    // A fault raised while the report is up ends the program at once.
    if (platform::initialised() && !std::exchange(s.reporting_fault, true)) {
        Text report(window_texts::kFaultReportHead);
        report += std::to_string(number);
        report += window_texts::kFaultReportTail;
        platform::message_box(report, "Kavelo", true);
    } else {
        std::fprintf(stderr, "Kavelo: internal fault %d\n", number);
    }
    std::fflush(nullptr);
    std::_Exit(-1);
}

}  // namespace kavelo
