// The browser back end's window: the controls of a description as elements of
// the page. The C++ side keeps what the page cannot (the exact bytes of the
// edit boxes and pictures); the page's scripts build and drive the elements.
#pragma once

#include <vector>

#include "accessible_names.h"
#include "drop_down_list.h"
#include "focus_order.h"
#include "native_window.h"
#include "widgets/edit_box.h"

namespace kavelo {

class WebWindow final : public NativeWindow {
  public:
    explicit WebWindow(WindowEvents& events);
    ~WebWindow() override;
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;
    WebWindow(WebWindow&&) = delete;
    WebWindow& operator=(WebWindow&&) = delete;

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
    // The page keeps the rhythm (timer.js); its ticks come in through timer.cpp.
    void start_timer(int milliseconds) override;
    void stop_timer() override;

    // An event the page reports for control `control` of this window.
    void raise(std::size_t control, int event) { events_.raise(control, event); }
    // Draws the picture buttons again for the page's device pixel ratio.
    void redraw_pictures();
    // The text of control `control` when it is an edit box, else empty.
    [[nodiscard]] Text edit_box_text(int control) const;
    // The control Tab (Shift+Tab: `backwards`) gives the focus to from
    // `from`, by the core's Tab order; 0 (the window) for none.
    [[nodiscard]] std::size_t next_tab_stop(int from, bool backwards) const;
    [[nodiscard]] bool tab_selects_text(std::size_t control) const {
        return kavelo::tab_selects_text(records_.at(control));
    }
    [[nodiscard]] bool esc_closes() const { return records_.front().esc_closes; }
    // A key on segment `segment` (segment_box.h): -1 when it is not the
    // digit's, else the segment to focus, plus 0x10000 when it is to toggle.
    [[nodiscard]] int segment_key(int segment, SegmentKeyPress press) const;
    // Segment `segment` took (`in`) or lost the focus: its box's mark follows.
    void segment_focus(int segment, bool in) const;
    // Whether control `control` is a combo box; its items; its list as the
    // page reports it, with the page's numbers (widgets/list_combo_box.cpp).
    [[nodiscard]] bool is_combo_box(int control) const {
        return control > 0 && static_cast<std::size_t>(control) < records_.size() &&
               records_[static_cast<std::size_t>(control)].kind == ControlKind::combo_box;
    }
    [[nodiscard]] const std::vector<Text>& items(int control) const {
        return records_.at(static_cast<std::size_t>(control)).items;
    }
    [[nodiscard]] ListState list_state(int control, int selected, int open, int highlight,
                                       int top) const;

  private:
    WindowEvents& events_;
    int id_;  // the page's name for this window
    std::vector<Record> records_;
    std::vector<std::size_t> tab_order_;
    std::optional<SegmentBox> segment_box_;
    std::vector<Geometry> geometry_;
    std::vector<bool> visible_;
    std::vector<EditBoxText> edit_texts_;
    std::vector<Picture> pictures_;
    std::vector<AccessibleControl> accessible_;
};

// The window the page knows by `id`, or nullptr once it is gone.
WebWindow* web_window(int id);

// Whether any window of the program is shown.
bool any_web_window_shown();

}  // namespace kavelo
