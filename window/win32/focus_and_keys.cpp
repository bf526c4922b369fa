// The focus, Tab and Esc: where the core decides, the window asks it.
#include <windows.h>

#include "dpi.h"
#include "escape_key.h"
#include "focus_order.h"
#include "top_level.h"
#include "widgets/list_combo_box.h"
#include "widgets/shape_box.h"
#include "win32_window.h"
#include "window_system.h"

namespace kavelo {

std::optional<std::size_t> Win32Window::focused() const {
    HWND top = hwnds_.empty() ? nullptr : hwnds_[0];
    // The focus may sit in a part of a control (a combo box's list).
    for (HWND w = GetFocus(); w != nullptr && w != top; w = GetParent(w))
        if (const std::size_t i = control_of(w); i < records_.size()) return i;
    return std::nullopt;
}

bool Win32Window::can_take_focus(std::size_t control) const {
    HWND w = control == 0 ? nullptr : hwnd(control);
    for (; w != nullptr && w != hwnds_[0]; w = GetParent(w))
        if (IsWindowVisible(w) == FALSE || IsWindowEnabled(w) == FALSE) return false;
    return w != nullptr;
}

void Win32Window::set_focus(std::size_t control) {
    if (HWND w = hwnd(control); w != nullptr) SetFocus(w);
}

bool Win32Window::move_focus(bool backwards, std::size_t from) {
    const auto next = next_tab_stop(tab_order_, tab_stop_of(segment_box_, from), backwards,
                                    [this](std::size_t i) { return can_take_focus(i); });
    if (!next) return false;
    HWND w = hwnds_[*next];
    SetFocus(w);
    if (tab_selects_text(records_[*next])) SendMessageW(w, EM_SETSEL, 0, -1);
    return true;
}

bool Win32Window::segment_key(std::size_t segment, WPARAM key, bool repeat) {
    if (!segment_box_) return false;
    SegmentKey k = SegmentKey::other;
    switch (key) {
        case VK_LEFT:
            k = SegmentKey::left;
            break;
        case VK_RIGHT:
            k = SegmentKey::right;
            break;
        case VK_UP:
            k = SegmentKey::up;
            break;
        case VK_DOWN:
            k = SegmentKey::down;
            break;
        case VK_HOME:
            k = SegmentKey::home;
            break;
        case VK_END:
            k = SegmentKey::end;
            break;
        case VK_SPACE:
            k = SegmentKey::space;
            break;
        default:
            break;
    }
    const auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
    const SegmentKeyAnswer answer = segment_key_pressed(
        *segment_box_, segment,
        {k, down(VK_CONTROL), down(VK_MENU), down(VK_LWIN) || down(VK_RWIN), repeat});
    switch (answer.action) {
        case SegmentKeyAnswer::Action::pass_on:
            return false;
        case SegmentKeyAnswer::Action::move:
            SetFocus(hwnds_[answer.to]);
            return true;
        case SegmentKeyAnswer::Action::toggle:
            events_.raise(segment, 0);
            return true;
        case SegmentKeyAnswer::Action::keep:
            return true;
    }
    return false;
}

void Win32Window::mark_segment_focus(std::size_t segment) {
    focus_marked_ = segment;
    if (!segment_box_) return;
    const auto box = shape_boxes_.find(segment_box_->box);
    if (box == shape_boxes_.end()) return;
    const auto mark = segment_focus_marks_.find(segment);
    if (mark == segment_focus_marks_.end()) {
        box->second->set_focus_mark(std::nullopt);
        return;
    }
    const xp::PixelRect& r = mark->second;
    box->second->set_focus_mark(xp::PixelRect{scaled(r.left, dpi_), scaled(r.top, dpi_),
                                              scaled(r.right, dpi_), scaled(r.bottom, dpi_)});
}

void Win32Window::focus_first() {
    if (last_focus_ != nullptr && IsWindow(last_focus_) != FALSE &&
        IsChild(hwnds_[0], last_focus_) != FALSE && IsWindowEnabled(last_focus_) != FALSE &&
        IsWindowVisible(last_focus_) != FALSE) {
        SetFocus(last_focus_);
        return;
    }
    // The window itself stands outside the order: forward reaches the first control.
    move_focus(false);
}

bool Win32Window::close_by_escape(WPARAM modifiers) {
    EscapePress press;
    press.esc_closes = records_.front().esc_closes;
    press.ctrl = (modifiers & kEscapeCtrl) != 0;
    press.alt = (modifiers & kEscapeAlt) != 0;
    press.meta = (modifiers & kEscapeWindowsKey) != 0;
    press.system_loop = in_menu_loop_ || in_move_size_;
    press.box_up = message_box_up();
    const std::size_t i = control_of(GetFocus());
    press.list_open = i < records_.size() && records_[i].kind == ControlKind::combo_box &&
                      SendMessageW(hwnds_[i], CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (escape_pressed(press) != EscapeAnswer::close_window) return false;
    PostMessageW(hwnds_[0], WM_CLOSE, 0, 0);
    return true;
}

}  // namespace kavelo
