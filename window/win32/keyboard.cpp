#include "keyboard.h"

#include <windows.h>

#include "focus_order.h"
#include "message_params.h"
#include "top_level.h"

namespace kavelo {
namespace {

HHOOK hook = nullptr;

// The high bit means held down; the low bit is only the toggle state.
bool key_down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

LRESULT CALLBACK look_at_message(int code, WPARAM removed, LPARAM lparam) {
    if (code == HC_ACTION && removed == PM_REMOVE) {
        auto* msg = from_param<MSG*>(lparam);
        const bool ctrl = key_down(VK_CONTROL);
        const bool alt = key_down(VK_MENU);
        const bool windows_key = key_down(VK_LWIN) || key_down(VK_RWIN);
        // Alt+F4 closes the window from whatever control has the keyboard,
        // as DefWindowProc does it; Wine's combo box keeps the key to itself.
        if (msg->message == WM_SYSKEYDOWN && msg->wParam == VK_F4 && !ctrl && !windows_key) {
            if (HWND top = our_top_level(msg->hwnd); top != nullptr && top != msg->hwnd) {
                PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0);
                msg->message = WM_NULL;
            }
        }
        const bool escape = msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE;
        const TabAnswer tab_answer = tab_pressed({key_down(VK_SHIFT), ctrl, alt, windows_key});
        const bool tab =
            msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && tab_answer != TabAnswer::pass_on;
        if (escape || tab) {
            if (HWND top = our_top_level(msg->hwnd); top != nullptr) {
                WPARAM detail = 0;
                if (escape) {
                    if (ctrl) detail |= kEscapeCtrl;
                    if (alt) detail |= kEscapeAlt;
                    if (windows_key) detail |= kEscapeWindowsKey;
                } else {
                    detail = tab_answer == TabAnswer::backwards ? 1 : 0;
                }
                // A key the window takes reaches no control.
                if (SendMessageW(top, escape ? kEscapeKey : kTabKey, detail,
                                 reinterpret_cast<LPARAM>(msg->hwnd)) != 0)
                    msg->message = WM_NULL;
            }
        }
    }
    return CallNextHookEx(hook, code, removed, lparam);
}

}  // namespace

void install_keyboard_handling() {
    if (hook == nullptr)
        hook = SetWindowsHookExW(WH_GETMESSAGE, look_at_message, nullptr, GetCurrentThreadId());
}

void remove_keyboard_handling() {
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    // Cleared so that a later install sets a new hook.
    hook = nullptr;
}

}  // namespace kavelo
