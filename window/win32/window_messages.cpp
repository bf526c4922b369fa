// The window's messages: what the system reports, turned into the core's
// events, and the notifications of the controls.
#include <windows.h>

#include <algorithm>

#include "dpi.h"
#include "message_params.h"
#include "top_level.h"
#include "widgets/edit_box.h"
#include "widgets/list_combo_box.h"
#include "win32_window.h"
#include "window_class.h"
#include "window_system.h"

namespace kavelo {

void Win32Window::command(HWND control, WORD code) {
    const std::size_t i = control_of(control);
    if (i >= records_.size()) return;
    if (records_[i].kind == ControlKind::button && code == BN_CLICKED) events_.raise(i, 0);
    if (records_[i].kind == ControlKind::combo_box) list_notification(i, code);
    // Typing, Delete, Backspace, paste, cut, undo, an input method's commit:
    // the control tells once the text has changed.
    // Wine's undo tells twice of one change; the core lets only a new text
    // through.
    if (records_[i].kind == ControlKind::edit_box && code == EN_CHANGE && !writing_text_)
        events_.raise(i, 1);
}

void Win32Window::list_notification(std::size_t combo, WORD code) {
    HWND w = hwnds_[combo];
    OpenList& list = open_lists_[combo];
    switch (code) {
        case CBN_DROPDOWN:
            list = {true, false, static_cast<int>(SendMessageW(w, CB_GETCURSEL, 0, 0))};
            break;
        case CBN_SELENDCANCEL:
            // Esc, a click outside the list or the focus going elsewhere: the
            // field shows the last choice again, as the diagram does.
            if (list.open) select_combo_item(w, list.chosen_before);
            break;
        case CBN_SELENDOK:
            // The list took no item (a click where none is): nothing chosen.
            if (list.open && SendMessageW(w, CB_GETCURSEL, 0, 0) < 0) {
                select_combo_item(w, list.chosen_before);
                break;
            }
            list.taken = true;
            // The choice is handled once the list has closed and the selection is in place.
            PostMessageW(hwnds_[0], kListItemChosen, combo, 0);
            break;
        case CBN_CLOSEUP:
            // Closed without a choice in any other way: looked at once the
            // notifications of the closing, in whatever order, are through.
            list.open = false;
            PostMessageW(hwnds_[0], kListClosed, combo, 0);
            break;
        default:
            break;
    }
}

void Win32Window::list_closed(std::size_t combo) {
    const auto found = open_lists_.find(combo);
    if (found == open_lists_.end() || found->second.open) return;
    if (!found->second.taken) select_combo_item(hwnds_[combo], found->second.chosen_before);
    open_lists_.erase(found);
}

void Win32Window::forget_windows() {
    std::fill(hwnds_.begin(), hwnds_.end(), nullptr);
    last_focus_ = nullptr;
}

LRESULT CALLBACK Win32Window::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = window_owner<Win32Window>(hwnd, message, lparam);
    if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    if (message == WM_NCCREATE) self->hwnds_.at(0) = hwnd;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->forget_windows();
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    try {
        return self->handle(message, wparam, lparam);
    } catch (...) {
        fatal_fault(0);
    }
}

LRESULT Win32Window::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    HWND top = hwnds_[0];
    switch (message) {
        case WM_NCCREATE:
            scale_frame_with_dpi(top);
            break;
        case WM_CREATE:
            top_level_created();
            break;
        case WM_DPICHANGED:
            // Dragged to a screen of another DPI: the system's suggested frame.
            rescale(LOWORD(wparam), *from_param<const RECT*>(lparam));
            return 0;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            // Another colour scheme, or high contrast switched: decided anew
            // and drawn with.
            refresh_palette();
            RedrawWindow(top, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            break;
        case WM_DESTROY:
            top_level_destroyed();
            break;
        case WM_ERASEBKGND:
        case WM_PRINTCLIENT: {
            RECT area{};
            GetClientRect(top, &area);
            fill_rect(from_param<HDC>(wparam), area, face_colour());
            return 1;
        }
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
            return control_colours(from_param<HDC>(wparam), from_param<HWND>(lparam), message);
        case WM_COMMAND:
            command(from_param<HWND>(lparam), HIWORD(wparam));
            return 0;
        case WM_TIMER:
            timer_tick(wparam);
            return 0;
        case kListItemChosen:
            if (wparam < records_.size() && records_[wparam].kind == ControlKind::combo_box)
                events_.raise(wparam, 0);
            return 0;
        case kListClosed:
            list_closed(wparam);
            return 0;
        case kTabKey:
            move_focus(wparam != 0);
            return 1;  // Tab moves the focus or nothing: no control takes it
        case kEscapeKey:
            return close_by_escape(wparam) ? 1 : 0;
        case WM_ENTERMENULOOP:
        case WM_EXITMENULOOP:
            in_menu_loop_ = message == WM_ENTERMENULOOP;
            break;
        case WM_ENTERSIZEMOVE:
        case WM_EXITSIZEMOVE:
            in_move_size_ = message == WM_ENTERSIZEMOVE;
            break;
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && IsChild(top, focus) != FALSE) last_focus_ = focus;
            }
            break;
        case WM_SETFOCUS:
            // The window passes the focus on to its controls.
            focus_first();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(top, message, wparam, lparam);
}

}  // namespace kavelo
