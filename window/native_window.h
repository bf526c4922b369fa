// The back-end interface: what the window layer needs from a platform to show
// a window built from its description. The core (the Window class, the
// handlers, start-up and shut-down) speaks only to this; window/qt/,
// window/win32/ and window/web/ each implement it: the class in
// qt_window.h, win32_window.h or web_window.h and window.cpp, the controls
// that need more than the platform's own in widgets/.
//
// Controls are numbered by their place in the description: index 0 is the
// window itself, index i the record description.records[i]. Texts on this
// interface are GBK; each back end converts at its own edge. The core checks
// every index and every control's kind before calling, so a back end may
// rely on both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "description.h"
#include "text.h"
#include "window_plan.h"

namespace kavelo {

// A control's place and size in its parent's client area; for the window its
// outer frame on the screen.
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What a back end reports to the core. It MUST call raise() only for the
// events that the control's kind has (see window.h), from the message loop,
// and never while building the window.
class WindowEvents {
  public:
    virtual void raise(std::size_t control, int event) = 0;

  protected:
    ~WindowEvents() = default;
};

class NativeWindow {
  public:
    virtual ~NativeWindow() = default;

    // Creates the window, its client area plan.client, and then the controls
    // in the order of plan.controls, each in the parent and with the picture
    // the plan gives, hidden, with every setting of its record: place, size,
    // flags, text, font, colours, alignment, items, Tab order (focus_order.h).
    // Returns the index of the first control the platform could not create
    // (0: the window), or nullopt once all exist.
    [[nodiscard]] virtual std::optional<std::size_t> build(const WindowPlan& plan) = 0;
    // Shows the window; its frame centred when the description asks for it,
    // where centred_frame (window_placement.h) puts it in the primary
    // screen's work area (the browser: its viewport).
    virtual void show() = 0;

    [[nodiscard]] virtual Geometry geometry(std::size_t control) const = 0;
    // For the window the width and height are its outer size.
    virtual void set_geometry(std::size_t control, const Geometry& geometry) = 0;
    [[nodiscard]] virtual bool visible(std::size_t control) const = 0;
    // A hidden or disabled control cannot take the focus. When it had it, the
    // back end moves it nowhere itself: the core then gives it on
    // (focus_after_losing, focus_order.h) with set_focus.
    virtual void set_visible(std::size_t control, bool visible) = 0;
    // A disabled control is greyed and takes no input.
    virtual void set_enabled(std::size_t control, bool enabled) = 0;

    // The control that has the keyboard focus, or nullopt when none of this
    // window's controls has it.
    [[nodiscard]] virtual std::optional<std::size_t> focused() const = 0;
    // Whether the control can take the focus now: it and its containers
    // shown, and it enabled. The core asks only for controls of its Tab order.
    [[nodiscard]] virtual bool can_take_focus(std::size_t control) const = 0;
    // Gives the control the focus, as a click would, selecting nothing.
    virtual void set_focus(std::size_t control) = 0;

    // Edit boxes (edit_text.h). set_text replaces the content, redraws before
    // it returns; append_text puts the caret at the end, inserts, scrolls to
    // it. Neither leaves an undo step back into the text the box held.
    [[nodiscard]] virtual Text text(std::size_t edit_box) const = 0;
    virtual void set_text(std::size_t edit_box, const Text& text) = 0;
    virtual void append_text(std::size_t edit_box, const Text& text) = 0;

    // Picture buttons. set_picture keeps a copy of the bytes, recomputes the
    // button's shape from them (the pixels that differ from its transparent
    // colour; none for bytes that are no readable BMP) and redraws before it
    // returns. picture() gives a copy of the bytes last set.
    [[nodiscard]] virtual Picture picture(std::size_t button) const = 0;
    virtual void set_picture(std::size_t button, const Picture& picture) = 0;

    // Combo boxes: the 0-based index of the selected item, -1 for none. A
    // write raises no event; an index outside the list clears the selection.
    [[nodiscard]] virtual int current_selection(std::size_t combo_box) const = 0;
    virtual void set_current_selection(std::size_t combo_box, int index) = 0;

    // The window's one timer: raises (0, 1) every `milliseconds` (the core asks for 10
    // at least) from the message loop until stop_timer() or the window goes; starting it again
    // replaces the interval. A tick due while one waits is dropped, never queued up.
    virtual void start_timer(int milliseconds) = 0;
    virtual void stop_timer() = 0;
};

// The platform's process-wide services: one definition of each per back end.
namespace platform {

// Creates the application object and installs the fonts and colours windows
// rely on; the command line is not passed on. Calling it again does nothing.
void initialise(std::string_view program_name);
// True once initialise() has run and until shut_down().
bool initialised();
// A window of this platform that reports its events to `events`.
std::unique_ptr<NativeWindow> make_window(WindowEvents& events);
// Runs the message loop. A desktop runs it until the last window of the
// program has been destroyed and returns the loop's code; with no window shown
// it returns 0 at once. A platform whose loop cannot block (the browser)
// returns std::nullopt at once while the window stays up, and later reports
// the closing of the last window through message_loop_ended().
std::optional<int> run_message_loop();
// Shows one box without owner, modal for the whole application: the text, the
// title, one OK button; an icon only for a fault report. While the box is up
// no input reaches the program's windows. The core shows one box at a time
// (message_box_queue.h) and gives the focus back afterwards; the back end
// gives the activation back to the window that had it. A desktop returns true
// once the box is closed; a platform that cannot block (the browser) returns
// false at once, the box staying up and modal, and reports its closing
// through message_box_closed(). The browser's fault report does not return:
// the program stops there.
bool message_box(const Text& text, const Text& title, bool fault_report = false);
// Releases the application object; every window must be gone.
void shut_down();

// Puts `text` (GBK, CR LF line ends) on the system clipboard as text (the desktop's
// Unicode text format; the browser's navigator.clipboard or a copy command). False when
// the platform refused.
bool copy_text(const Text& text);
// Whether saving hands files to the user as downloads (the browser) instead of a dialog.
bool saves_by_download();
// A desktop's modal save dialog titled `title` (GBK), proposing `file_name` (ASCII) in the
// folder last used: the full path chosen (UTF-8), or nullopt when cancelled.
std::optional<std::string> choose_save_path(const Text& title, const std::string& file_name);
// The browser: offers `bytes` as a download named `file_name`; true when offered.
// Desktops: returns false.
bool offer_download(const std::string& file_name, const std::string& bytes);
// The program's settings, kept between runs as one UTF-8 text the core writes and reads
// (`program` is "kavelo-display"): Linux $XDG_CONFIG_HOME (else ~/.config)/kavelo/
// kavelo-display.conf; Windows an INI file kavelo-display.ini beside the exe when that file
// exists (portable use), else %APPDATA%\Kavelo\kavelo-display.ini; the browser
// localStorage key "kavelo-display". load: nullopt when nothing kept or unreadable. store:
// replaces atomically (temp file + rename); false on failure.
std::optional<std::string> load_settings(std::string_view program);
bool store_settings(std::string_view program, const std::string& text);

}  // namespace platform

// What a back end whose message loop returns at once (see run_message_loop)
// calls when the last window has been closed: the window system then shuts
// down as after a desktop loop (the exit routine runs once, the window goes,
// platform::shut_down()).
void message_loop_ended(int code);

// What a back end whose message boxes return at once (see message_box) calls
// when the user has closed the box: the core shows the next one, or gives
// the focus back and runs the events that waited.
void message_box_closed();

}  // namespace kavelo
