// The memory back end's window: the controls of a plan held as records and
// values, what the core asked of each kept for the test to read, and the
// user's input delivered to the core as a back end delivers it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "native_window.h"
#include "window.h"

namespace kavelo::memory {

class MemoryWindow final : public NativeWindow {
  public:
    explicit MemoryWindow(WindowEvents& events);
    ~MemoryWindow() override;
    MemoryWindow(const MemoryWindow&) = delete;
    MemoryWindow& operator=(const MemoryWindow&) = delete;
    MemoryWindow(MemoryWindow&&) = delete;
    MemoryWindow& operator=(MemoryWindow&&) = delete;

    std::optional<std::size_t> build(const WindowPlan& plan) override;
    void show() override;
    [[nodiscard]] Geometry geometry(std::size_t control) const override;
    void set_geometry(std::size_t control, const Geometry& geometry) override;
    [[nodiscard]] bool visible(std::size_t control) const override;
    void set_visible(std::size_t control, bool visible) override;
    void set_enabled(std::size_t control, bool enabled) override;
    [[nodiscard]] std::optional<std::size_t> focused() const override;
    [[nodiscard]] bool can_take_focus(std::size_t control) const override;
    void set_focus(std::size_t control) override;
    [[nodiscard]] Text text(std::size_t edit_box) const override;
    void set_text(std::size_t edit_box, const Text& text) override;
    void append_text(std::size_t edit_box, const Text& text) override;
    [[nodiscard]] Picture picture(std::size_t button) const override;
    void set_picture(std::size_t button, const Picture& picture) override;
    [[nodiscard]] int current_selection(std::size_t combo_box) const override;
    void set_current_selection(std::size_t combo_box, int index) override;
    void start_timer(int milliseconds) override;
    void stop_timer() override;

    // One control as the core made it and has changed it since.
    struct Control {
        Record record;  // as planned
        std::size_t parent = 0;
        Geometry geometry;
        bool visible = false;
        bool enabled = true;
        Text text;           // edit boxes
        Picture picture;     // picture buttons
        int selection = -1;  // combo boxes
    };
    // Index i holds record i of the plan (0: the window); empty until built.
    [[nodiscard]] const std::vector<Control>& controls() const { return controls_; }
    [[nodiscard]] const Control& control(const Text& name) const;
    // The controls in the order they were created; the window is not among them.
    [[nodiscard]] const std::vector<std::size_t>& created() const { return created_; }
    // What the core changed, in call order: "show", "geometry <i>",
    // "visible <i> <0|1>", "enabled <i> <0|1>", "focus <i>", "text <i>",
    // "append <i>", "picture <i>", "selection <i> <n>", "timer <ms>",
    // "timer stop".
    [[nodiscard]] const std::vector<std::string>& writes() const { return writes_; }
    [[nodiscard]] bool shown() const { return !controls_.empty() && controls_[0].visible; }
    [[nodiscard]] const Text& name_of(std::size_t control) const;
    // The running timer's interval, or nullopt when it is stopped.
    [[nodiscard]] std::optional<int> timer_interval() const { return timer_; }

    // The user's input. It reaches a control only when the control and its
    // containers are shown and enabled, and raises only the events its kind
    // has. It is delivered whether a message box is up or not: making events
    // wait for a box is the core's part, as a box's own loop or a queued
    // event may deliver one meanwhile.
    //
    // A button or picture button is clicked.
    void click(const Text& control);
    // An item of a combo box's list is chosen: selected, then the event.
    void choose(const Text& combo_box, int item);
    // The user replaces an edit box's text (select all, type), within its
    // length limit (edit_text.h); a read-only box keeps its text. A change
    // raises the box's event 1.
    void type(const Text& edit_box, const Text& text);
    // The toolkit tells of a change that left the text as it was, as
    // Wine's undo does once more after the real one.
    void tell_of_change(const Text& edit_box);
    // The timer's interval has passed: event 1 of the window while it runs.
    void tick();
    // A click that gives a control the focus, when it can take it.
    void focus(const Text& control);
    // Tab or Shift+Tab, by the core's Tab order.
    void press_tab(bool backwards = false);
    // Esc, with Ctrl or Alt held or not: closes the window when the core says so.
    void press_escape(bool ctrl = false, bool alt = false);
    // The close button: the window hides and the platform goes on as it does
    // when its last window is closed (the browser: message_loop_ended). The
    // window may be gone when this returns.
    void close();

    // The platform's: a message box has taken the focus.
    void focus_to_box() { focused_.reset(); }

  private:
    [[nodiscard]] std::size_t index(const Text& name) const;
    // Shown and enabled, with every container it is in.
    [[nodiscard]] bool takes_input(std::size_t control) const;
    void write(std::string what, std::size_t control);
    void write(std::string what, std::size_t control, int value);

    WindowEvents& events_;
    std::vector<Control> controls_;
    std::vector<std::size_t> created_;
    std::vector<std::size_t> tab_order_;
    std::vector<std::string> writes_;
    std::optional<std::size_t> focused_;
    std::optional<int> timer_;
};

// The memory window under a window the core built on this back end.
MemoryWindow& memory_window(const Window& window);

}  // namespace kavelo::memory
