// The Win32 back end's window: the controls of a description as windows of
// the system's classes and of our own. Handlers never see this; the back
// end's own tests reach the windows through win32_control() and
// win32_top_level().
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "accessibility.h"
#include "accessible_names.h"
#include "look.h"
#include "native_window.h"
#include "segment_box.h"
#include "window.h"

namespace kavelo {

class PictureButton;
class ShapeBox;
class TransparentLabel;

class Win32Window final : public NativeWindow {
  public:
    explicit Win32Window(WindowEvents& events);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;
    Win32Window(Win32Window&&) = delete;
    Win32Window& operator=(Win32Window&&) = delete;

    // Registers the window classes of the back end; false when one fails.
    static bool register_classes(HINSTANCE instance);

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

    // The window of a control (index 0: the top-level window), or nullptr,
    // also once the user has closed the window.
    [[nodiscard]] HWND hwnd(std::size_t control) const;
    [[nodiscard]] HWND top_level() const { return hwnd(0); }

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
    HWND make_control(std::size_t index, HWND parent, const Picture& picture);
    // The font of a control `width` pixels wide on the screen.
    HFONT control_font(const Record& r, int width);
    // A multi-line edit box's font at a scaled DPI: the scaled one, or as
    // much lower as keeps each line of its text on one line (window_fonts.h).
    void fit_text_box_font(std::size_t index);
    // The client area the description gives, in 96-DPI pixels.
    [[nodiscard]] SIZE client_size() const;
    // The window's outer frame around a client area of `client` 96-DPI
    // pixels, at `dpi`.
    [[nodiscard]] RECT outer_frame(SIZE client, UINT dpi) const;
    // Everything placed, sized and drawn again for `dpi`, the window in `suggested`.
    void rescale(UINT dpi, const RECT& suggested);
    // The control that `hwnd` is, or holds it (a combo box's list), or
    // records_.size().
    [[nodiscard]] std::size_t control_of(HWND hwnd) const;
    LRESULT control_colours(HDC dc, HWND control, UINT message);
    // The same when the system's colours replace the description's (look.h).
    LRESULT system_colours(HDC dc, const Record& record, UINT message);
    void command(HWND control, WORD code);
    // WM_TIMER: the window's timer raises its event while it runs.
    void timer_tick(UINT_PTR id);
    // After the program wrote an edit box's text: kept as seen, and a live
    // box tells screen readers.
    void announce_write(std::size_t edit_box);
    // A combo box's notification: a choice raises the list-item-selected
    // event, a cancelled one puts the earlier choice back into the field.
    void list_notification(std::size_t combo, WORD code);
    void list_closed(std::size_t combo);
    // Moves the focus to the next control in the order from `from` (a control
    // index; one outside the order starts before the first or after the last).
    bool move_focus(bool backwards, std::size_t from);
    // A key on segment `segment` (segment_box.h): true when the digit took it.
    bool segment_key(std::size_t segment, WPARAM key, bool repeat);
    // Draws the core's focus mark round `segment` in its box (0: none).
    void mark_segment_focus(std::size_t segment);
    bool move_focus(bool backwards) { return move_focus(backwards, control_of(GetFocus())); }
    // Esc with `modifiers` (kEscape*): closes the window when the core says so.
    bool close_by_escape(WPARAM modifiers);
    void focus_first();
    void forget_windows();

    WindowEvents& events_;
    std::vector<Record> records_;
    Size client_;                         // the client area in 96-DPI pixels
    std::vector<std::size_t> tab_order_;  // the core's Tab order
    std::optional<SegmentBox> segment_box_;
    std::map<std::size_t, xp::PixelRect> segment_focus_marks_;  // 96-DPI pixels of the box
    std::vector<AccessibleControl> accessible_;
    std::unique_ptr<AccessibleAnnotations> annotations_;
    std::vector<HWND> hwnds_;
    HINSTANCE instance_ = nullptr;
    HWND last_focus_ = nullptr;
    // The system's menu loop (system menu) or move/size loop is running.
    bool in_menu_loop_ = false;
    bool in_move_size_ = false;
    struct OpenList {
        bool open = false;
        bool taken = false;      // an item was chosen since the list opened
        int chosen_before = -1;  // the selection when the list opened
    };
    std::map<std::size_t, OpenList> open_lists_;
    std::map<std::size_t, std::unique_ptr<PictureButton>> picture_buttons_;
    std::map<std::size_t, std::unique_ptr<ShapeBox>> shape_boxes_;
    static constexpr UINT_PTR kTimerId = 1;
    bool timer_running_ = false;
    // The program is writing an edit box: its change notification is no user's.
    bool writing_text_ = false;
    std::size_t focus_marked_ = 0;  // the segment with the focus mark, 0 for none
    std::vector<std::unique_ptr<TransparentLabel>> transparent_labels_;
    HICON large_icon_ = nullptr;
    HICON small_icon_ = nullptr;
    Look look_;
    // The window's DPI: what the description's 96-DPI pixels are scaled to.
    UINT dpi_ = 96;
};

// The window of a control of a window built on Win32 (the window's own name
// gives the top-level window), or nullptr for an unknown name.
HWND win32_control(const Window& window, const Text& name);
HWND win32_top_level(const Window& window);

}  // namespace kavelo
