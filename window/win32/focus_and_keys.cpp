// The focus, Tab and Esc: where the core decides, the window asks it.
#include <windows.h>

#include "escape_key.h"
#include "focus_order.h"
#include "top_level.h"
#include "widgets/list_combo_box.h"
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
    const auto next = next_tab_stop(tab_order_, from, backwards,
                                    [this](std::size_t i) { return can_take_focus(i); });
    if (!next) return false;
    HWND w = hwnds_[*next];
    SetFocus(w);
    if (tab_selects_text(records_[*next])) SendMessageW(w, EM_SETSEL, 0, -1);
    return true;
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
