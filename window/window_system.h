// The window system's process-wide services: start-up, the message loop, the
// exit routine, modal message boxes and the end after a fatal fault.
//
// A program's life, as main() runs it:
//
//   int main(int argc, char** argv) {
//       return kavelo::run_window_program(argc, argv, [] {
//           kavelo::initialise_window_system();
//           kavelo::register_exit_routine(program_exit);
//           kavelo::load_main_window(handlers);   // fatal_fault(0) on failure
//           kavelo::run_message_loop();
//           return 0;
//       });
//   }
//
// In the browser the message loop cannot block: run_message_loop returns at
// once, main() returns with the window up, and the shut-down runs when the
// window is closed (message_loop_ended in native_window.h).
//
// Everything runs on the main thread. The platform's part of these services
// is in native_window.h (namespace platform).
#pragma once

#include <functional>

#include "fault_report.h"
#include "text.h"
#include "window.h"

namespace kavelo {

// Remembers argv[0] (the rest of the command line is ignored), calls `start`,
// then shuts the window system down: runs the exit routine once, empties its
// slot, destroys the main window and the application object. Returns what
// `start` returned, the process's exit code. When the platform's loop runs on
// after start (the browser), the shut-down waits until the window is closed.
int run_window_program(int argc, char** argv, const std::function<int()>& start);

// Brings the platform's window system up with argv[0] alone (the command line
// plays no part). Calling it again does nothing.
void initialise_window_system();

// Puts `routine` into the exit routine slot, replacing what was there.
void register_exit_routine(std::function<void()> routine);

// Runs the registered exit routine, if any, and empties the slot, so it runs
// at most once. run_window_program calls it at the end.
void run_exit_routine();

// Builds the main window from the description shipped in the program, raises
// its created event and shows it centred. A description that cannot be
// loaded or built ends the program through fatal_fault(0). The window system
// owns the window until it shuts down.
Window& load_main_window(HandlerTable handlers);

// load_main_window for any description: builds the window, raises its
// created event and shows it; fatal_fault(0) when it cannot be built. It is
// the program's main window from then on.
Window& load_window(const WindowDescription& description, HandlerTable handlers);

// The window load_main_window or load_window built, or nullptr.
Window* main_window();

// Runs the message loop until the last window of the program has been
// closed; returns at once when no window is shown. Returns the loop's code.
// In the browser it returns 0 at once and the window runs on.
int run_message_loop();

// A modal message box for the whole application, without owner: the text,
// the title, one OK button, no icon. On a desktop it returns when the user
// has closed it; in the browser it may return at once, the box keeping the
// window closed to input until it is answered. Nothing after a box may depend
// on the answer. fatal_fault(0) before the window system is initialised.
void message_box(const Text& text, const Text& title);

// Whether a message box is up; events wait meanwhile (window.h).
bool message_box_up();

}  // namespace kavelo
