// What the core reads and writes of a control: place and size, visibility,
// enabling, text, picture and selection.
#include <windows.h>

#include "dpi.h"
#include "placement.h"
#include "widgets/edit_box.h"
#include "widgets/list_combo_box.h"
#include "widgets/picture_button.h"
#include "win32_window.h"

namespace kavelo {

Geometry Win32Window::geometry(std::size_t control) const {
    HWND w = hwnd(control);
    RECT r{};
    if (w == nullptr || GetWindowRect(w, &r) == FALSE) return {};
    if (control != 0) MapWindowPoints(HWND_DESKTOP, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    if (dpi_ == kBaseDpi) return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    const int left = unscaled(r.left, dpi_);
    const int top = unscaled(r.top, dpi_);
    if (control != 0)
        return {left, top, unscaled(r.right, dpi_) - left, unscaled(r.bottom, dpi_) - top};
    // The window: its client area back at 96 DPI, in the frame it has there.
    RECT client{};
    GetClientRect(w, &client);
    const RECT frame =
        outer_frame({unscaled(client.right, dpi_), unscaled(client.bottom, dpi_)}, kBaseDpi);
    return {left, top, frame.right - frame.left, frame.bottom - frame.top};
}

void Win32Window::set_geometry(std::size_t control, const Geometry& g) {
    HWND w = hwnd(control);
    if (w == nullptr) return;
    RECT place = place_at(g, dpi_);
    if (control == 0 && dpi_ != kBaseDpi) {
        // The client area that the size gives at 96 DPI, at the window's DPI.
        const RECT base = outer_frame({0, 0}, kBaseDpi);
        const RECT frame = outer_frame(
            {g.width - (base.right - base.left), g.height - (base.bottom - base.top)}, dpi_);
        place.right = place.left + frame.right - frame.left;
        place.bottom = place.top + frame.bottom - frame.top;
    }
    SetWindowPos(w, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32Window::visible(std::size_t control) const {
    HWND w = hwnd(control);
    return w != nullptr && (GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Window::set_visible(std::size_t control, bool visible) {
    if (HWND w = hwnd(control); w != nullptr)
        ShowWindow(w, visible ? (control == 0 ? SW_SHOW : SW_SHOWNA) : SW_HIDE);
}

void Win32Window::set_enabled(std::size_t control, bool enabled) {
    HWND w = hwnd(control);
    if (w == nullptr) return;
    EnableWindow(w, enabled ? TRUE : FALSE);
    if (annotations_ != nullptr) annotations_->set_enabled(w, accessible_.at(control), enabled);
}

Text Win32Window::text(std::size_t edit_box) const { return edit_box_text(hwnd(edit_box)); }

void Win32Window::set_text(std::size_t edit_box, const Text& text) {
    HWND w = hwnd(edit_box);
    if (w == nullptr) return;
    const bool outer = !writing_text_;
    writing_text_ = true;
    set_edit_box_text(w, text);
    if (outer) writing_text_ = false;
    announce_write(edit_box);
}

void Win32Window::append_text(std::size_t edit_box, const Text& text) {
    HWND w = hwnd(edit_box);
    if (w == nullptr) return;
    const bool outer = !writing_text_;
    writing_text_ = true;
    append_edit_box_text(w, text);
    if (outer) writing_text_ = false;
    announce_write(edit_box);
}

void Win32Window::announce_write(std::size_t edit_box) {
    // The box's value is its text; a screen reader reads a live box's news
    // without the focus being there.
    if (records_.at(edit_box).live)
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd(edit_box), OBJID_CLIENT, CHILDID_SELF);
}

Picture Win32Window::picture(std::size_t button) const {
    const auto found = picture_buttons_.find(button);
    return found != picture_buttons_.end() ? found->second->picture() : Picture{};
}

void Win32Window::set_picture(std::size_t button, const Picture& picture) {
    if (const auto found = picture_buttons_.find(button); found != picture_buttons_.end()) {
        found->second->set_picture(picture);
        if (accessible_.at(button).toggle_shape)
            found->second->set_lit(accessible_pressed(accessible_[button], picture));
    }
}

int Win32Window::current_selection(std::size_t combo_box) const {
    HWND w = hwnd(combo_box);
    if (w == nullptr) return -1;
    return static_cast<int>(SendMessageW(w, CB_GETCURSEL, 0, 0));
}

void Win32Window::set_current_selection(std::size_t combo_box, int index) {
    if (HWND w = hwnd(combo_box); w != nullptr) select_combo_item(w, index);
}

}  // namespace kavelo
