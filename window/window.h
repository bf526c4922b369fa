// The main window built from its description, and the operations the event
// handlers use on it. Toolkit-free: the platform's back end (native_window.h)
// draws the controls and takes the user's input.
//
// Controls are addressed by their GBK names, as in the description (build
// names in sources are GBK constants, see control_names.h). Properties are addressed
// by number:
//   0 left, 1 top, 2 width, 3 height (int)   every control and the window
//   4 tag (Text)                              every control and the window
//   5 visible, 6 disabled (bool)              every control and the window
//   8 text (Text, GBK)                        edit box
//   10 picture (Picture, a whole BMP file)    picture button
//   19 current selection (int, -1: none)      combo box
// Any other address (an unknown name, a number the control's kind does not
// have, a value of the wrong type) is a fault of the program itself and ends
// it through fatal_fault(0). Reads and writes of valid addresses never fail.
//
// Events. The description binds an event number of a control to a handler
// name; the program supplies the handlers by name in a HandlerTable. Each
// handler gets the window and the GBK name of the control that raised the
// event, so one routine can serve several controls:
//   window   event 0 created              once, after all controls exist
//   window   event 1 timer                each interval while the window's
//                                          timer runs (start_timer); a tick
//                                          due while one waits is dropped
//   Button   event 0 clicked              release over the button, or Space
//   PicBtn   event 0 clicked              press on the picture's shape, release
//                                          within the button's rectangle; a
//                                          double click raises it twice
//   ComboBox event 0 list-item-selected   the user chose an item (the one
//                                          already selected too); queued, so it
//                                          runs after the list has closed;
//                                          never raised for the program's writes
//   EditBox  event 1 changed              the user changed the text (typing,
//                                          Delete, Backspace, paste, cut, undo,
//                                          an input method's commit); once per
//                                          change, after it happened, from the
//                                          message loop; never for set_text or
//                                          append_text
// A name the table lacks leaves the event without handler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "description.h"
#include "native_window.h"
#include "segment_box.h"

namespace kavelo {

enum PropertyNumber : int {
    prop_left = 0,
    prop_top = 1,
    prop_width = 2,
    prop_height = 3,
    prop_tag = 4,
    prop_visible = 5,
    prop_disabled = 6,
    prop_text = 8,
    prop_picture = 10,
    prop_current_selection = 19,
};

// int for geometry and selection, bool for visible and disabled, Text for the
// tag and an edit box's text, Picture (bytes) for a picture button.
using PropertyValue = std::variant<int, bool, Text, Picture>;

// What the lookup by tag returns: the control and its kind.
struct ControlRef {
    Text name;
    ControlKind kind = ControlKind::window;
};

class Window;
using Handler = std::function<void(Window& window, const Text& sender)>;
using HandlerTable = std::map<std::string, Handler, std::less<>>;

class Window final : private WindowEvents {
  public:
    // Builds the window and all its controls, hidden. Returns nullptr, and a
    // message in `error` when given, when the description cannot be built.
    static std::unique_ptr<Window> build(const WindowDescription& description,
                                         HandlerTable handlers, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    Window(Window&&) = delete;
    Window& operator=(Window&&) = delete;

    // Raises the window's created event (event 0 of the window record).
    void raise_created();
    // Shows the window, its outer frame centred on the primary screen when the
    // description asks for it.
    void show();

    [[nodiscard]] const Text& name() const;
    // The place of a control in the description (0: the window), or nullopt
    // for an unknown name.
    [[nodiscard]] std::optional<std::size_t> index_of(const Text& name) const;
    // The back end's window, for the back end's own tests.
    [[nodiscard]] NativeWindow& native() const { return *native_; }
    // The current record of a control, or nullptr: tag and flags follow writes.
    [[nodiscard]] const Record* record(const Text& name) const;

    [[nodiscard]] PropertyValue property(const Text& control, int number) const;
    void set_property(const Text& control, int number, const PropertyValue& value);

    // Typed forms of the property operations.
    [[nodiscard]] Text text(const Text& edit_box) const;
    void set_text(const Text& edit_box, const Text& text);
    void set_disabled(const Text& control, bool disabled);
    [[nodiscard]] Picture picture(const Text& picture_button) const;
    void set_picture(const Text& picture_button, const Picture& picture);
    [[nodiscard]] int current_selection(const Text& combo_box) const;

    // The first record, in description order (the window first), whose tag
    // reads as n (see read_tag); fatal_fault(0) when none does.
    [[nodiscard]] ControlRef find_by_tag(int n) const;
    // find_by_tag for a caller that needs an edit box: fatal_fault(5) when the
    // control found is of another kind.
    [[nodiscard]] Text find_edit_box_by_tag(int n) const;

    // Caret to the end of the edit box, inserts `text` there and scrolls to
    // it; the insertion cannot be undone.
    void append_text(const Text& edit_box, const Text& text);

    // The window's one timer: raises the window's event 1 every
    // `milliseconds` (at least 10; less is taken as 10) until stop_timer()
    // or the window goes. Starting it again replaces the interval.
    void start_timer(int milliseconds);
    void stop_timer();

    // The live windows, in the order they were built.
    static const std::vector<Window*>& all();
    // The control of this window that has the keyboard focus, or nullopt.
    [[nodiscard]] std::optional<std::size_t> focused_control() const;
    // Gives the keyboard focus to `control` when it can take it (shown and
    // enabled), as a guided step does to the control that answers it.
    void set_focus(const Text& control);
    // After the last message box: the focus back to `had`, or where
    // focus_after_boxes (message_box_queue.h) sends it.
    void give_focus_back(std::optional<std::size_t> had);
    // Runs the events that waited for a handler or a message box, in the
    // order raised, as long as no box is up and no handler runs.
    static void deliver_waiting_events();

  private:
    Window() = default;
    // One handler at a time, and none while a message box is up: an event
    // raised meanwhile (a desktop box's own loop, the browser's page deliver
    // them) waits its turn.
    void raise(std::size_t control, int event) override;
    void run_handler(std::size_t control, int event);
    // False for an edit box's changed event that leaves its text as last
    // seen (after the program's last write or the last change raised).
    bool is_user_change(std::size_t control, int event);
    // The focused control when it is `control` or inside it, else nullopt.
    [[nodiscard]] std::optional<std::size_t> focus_within(std::size_t control) const;
    // The focus, which `had` has lost by a write, on to where
    // focus_after_losing (focus_order.h) sends it.
    void move_focus_on(std::optional<std::size_t> had);
    // The index of a control; fatal_fault(0) for an unknown name, or when
    // `kind` is given and the control is of another kind.
    [[nodiscard]] std::size_t index(const Text& name) const;
    [[nodiscard]] std::size_t index(const Text& name, ControlKind kind) const;

    std::vector<Record> records_;  // description order, the window first
    std::vector<std::size_t> tab_order_;
    std::optional<SegmentBox> segment_box_;
    // By edit box: the text as built, or as the program's last write or the
    // last changed event raised left it.
    std::map<std::size_t, Text> seen_texts_;
    HandlerTable handlers_;
    std::unique_ptr<NativeWindow> native_;
};

}  // namespace kavelo
