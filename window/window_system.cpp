/*
 * Holds the process-wide state in one static struct and takes the program from start-up through
 * the message loop to shut-down. run_window_program shuts down once `start` returns, unless
 * run_message_loop has noted that the loop runs on; message_loop_ended then does it. Message boxes
 * go through one queue, and after the last one closes the focus goes back and the waiting events
 * are delivered. initialise_window_system has to come before a window or a box is asked for, or
 * fatal_fault ends the process.
 */
#include "window_system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "control_names.h"
#include "message_box_queue.h"

namespace kavelo {
namespace {

struct WindowSystem {
    std::string program_name = "kavelo";
    std::unique_ptr<Window> main_window;
    std::function<void()> exit_routine;
    bool reporting_fault = false;
    bool loop_runs_on = false;  // the loop returned with the window still up
    MessageBoxQueue boxes;
};

WindowSystem& state() {
    static WindowSystem system;
    return system;
}

// The exit routine runs first, while the main window still exists; the window is then destroyed
// before the platform it was built on goes down.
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
    // The exchange clears the flag, so a second call does nothing. Neither does a call after a
    // blocking loop, where run_window_program does the shut-down.
    if (!std::exchange(s.loop_runs_on, false)) return;
    shut_down();
}

void initialise_window_system() { platform::initialise(state().program_name); }

void register_exit_routine(std::function<void()> routine) {
    state().exit_routine = std::move(routine);
}

void run_exit_routine() {
    // The slot is emptied before the call, so a routine that gets back here does not start itself
    // again.
    std::function<void()> routine = std::exchange(state().exit_routine, nullptr);
    if (routine) routine();
}

Window& load_main_window(HandlerTable handlers) {
    if (!platform::initialised()) fatal_fault(0);
    const std::optional<WindowDescription> description = main_window_description();
    if (!description) fatal_fault(0);
    return load_window(*description, std::move(handlers));
}

Window& load_window(const WindowDescription& description, HandlerTable handlers) {
    if (!platform::initialised()) fatal_fault(0);
    std::unique_ptr<Window> window = Window::build(description, std::move(handlers));
    if (window == nullptr) fatal_fault(0);
    WindowSystem& s = state();
    // An earlier main window is destroyed here, after the new one has been built. The pointer is
    // stored before raise_created so that main_window() already finds the window in a created
    // handler.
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

namespace {

FocusHolder focus_holder() {
    for (const Window* w : Window::all())
        if (const auto control = w->focused_control()) return {w, control};
    return {};
}

void after_last_box(const FocusHolder& focus) {
    const std::vector<Window*>& windows = Window::all();
    // The window may have gone while the box was up, so its pointer is looked up among the live
    // ones before it is used.
    const auto held = std::find(windows.begin(), windows.end(), focus.window);
    if (held != windows.end()) (*held)->give_focus_back(focus.control);
    Window::deliver_waiting_events();
}

// Shows `box` and, on a desktop, whatever was asked for while it was up.
void show_boxes(MessageBoxRequest box) {
    MessageBoxQueue& boxes = state().boxes;
    for (;;) {
        // False means that the box is still up on return; message_box_closed then takes the queue
        // further.
        if (!platform::message_box(box.text, box.title)) return;  // closed later
        MessageBoxQueue::AfterClose after = boxes.closed();
        if (!after.next) {
            after_last_box(after.focus.value_or(FocusHolder{}));
            return;
        }
        box = std::move(*after.next);
    }
}

}  // namespace

void message_box(const Text& text, const Text& title) {
    if (!platform::initialised()) fatal_fault(0);
    MessageBoxRequest box{text, title};
    if (state().boxes.ask(box, focus_holder())) show_boxes(std::move(box));
}

bool message_box_up() { return state().boxes.box_up(); }

void message_box_closed() {
    MessageBoxQueue::AfterClose after = state().boxes.closed();
    if (after.next) {
        show_boxes(std::move(*after.next));
    } else if (after.focus) {
        after_last_box(*after.focus);
    }
}

void fatal_fault(int number) {
    WindowSystem& s = state();
    // Emptied before the report goes up, so the registered routine cannot run while the report is
    // shown.
    s.exit_routine = nullptr;
    // A fault raised while the report is up ends the program at once.
    if (platform::initialised() && !std::exchange(s.reporting_fault, true)) {
        Text report(window_texts::kFaultReportHead);
        report += std::to_string(number);
        report += window_texts::kFaultReportTail;
        // Past the queue of boxes: the report ends the program, whatever is up.
        platform::message_box(report, "Kavelo", true);
    } else {
        std::fprintf(stderr, "Kavelo: internal fault %d\n", number);
    }
    // std::_Exit runs no destructors or atexit handlers and need not flush streams, so buffered
    // output is written out first.
    std::fflush(nullptr);
    std::_Exit(-1);
}

}  // namespace kavelo
