// The window system's platform services on Win32.
#include <windows.h>

#include <memory>
#include <string>

#include "control_names.h"
#include "gbk.h"
#include "keyboard.h"
#include "message_params.h"
#include "native_window.h"
#include "top_level.h"
#include "win32_window.h"

namespace kavelo {
namespace {

struct Platform {
    bool initialised = false;
    bool quit_on_last_window = false;  // set when the message loop starts
    int top_levels = 0;
};

Platform& state() {
    static Platform platform;
    return platform;
}

// Message boxes show their OK button as a Chinese Windows does: "确定".
HHOOK ok_caption_hook = nullptr;

LRESULT CALLBACK caption_ok_button(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE) {
        HWND box = from_param<HWND>(wparam);
        wchar_t name[16] = {};
        GetClassNameW(box, name, 16);
        HWND ok = lstrcmpW(name, L"#32770") == 0 ? GetDlgItem(box, IDOK) : nullptr;
        if (ok != nullptr) SetWindowTextW(ok, from_gbk(window_texts::kOk).c_str());
    }
    return CallNextHookEx(ok_caption_hook, code, wparam, lparam);
}

BOOL CALLBACK find_shown_window(HWND hwnd, LPARAM found) {
    if (IsWindowVisible(hwnd) == FALSE || our_top_level(hwnd) != hwnd) return TRUE;
    *from_param<bool*>(found) = true;
    return FALSE;
}

}  // namespace

HWND our_top_level(HWND hwnd) {
    HWND root = hwnd != nullptr ? GetAncestor(hwnd, GA_ROOT) : nullptr;
    wchar_t name[32] = {};
    if (root == nullptr || GetClassNameW(root, name, 32) == 0) return nullptr;
    return lstrcmpW(name, kTopLevelClass) == 0 ? root : nullptr;
}

void top_level_created() { ++state().top_levels; }

void top_level_destroyed() {
    Platform& s = state();
    if (s.top_levels > 0) --s.top_levels;
    if (s.top_levels == 0 && s.quit_on_last_window) PostQuitMessage(0);
}

namespace platform {

void initialise(std::string_view /*program_name*/) {
    Platform& s = state();
    if (s.initialised) return;
    if (!Win32Window::register_classes(GetModuleHandleW(nullptr))) return;
    install_keyboard_handling();
    s.initialised = true;
}

bool initialised() { return state().initialised; }

std::unique_ptr<NativeWindow> make_window(WindowEvents& events) {
    return std::make_unique<Win32Window>(events);
}

std::optional<int> run_message_loop() {
    Platform& s = state();
    bool shown = false;
    EnumThreadWindows(GetCurrentThreadId(), find_shown_window, reinterpret_cast<LPARAM>(&shown));
    if (!shown) return 0;
    s.quit_on_last_window = true;
    MSG msg{};
    BOOL got = FALSE;
    while ((got = GetMessageW(&msg, nullptr, 0, 0)) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        // A modal loop of the system (moving the window, a menu) ends on the
        // quit message and takes it from the queue: once the last window has
        // gone the program ends all the same.
        if (s.top_levels == 0) {
            PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
            got = 0;
            msg.wParam = 0;
            break;
        }
    }
    // Windows made after the loop has ended do not end another one.
    s.quit_on_last_window = false;
    return got == 0 ? static_cast<int>(msg.wParam) : -1;
}

bool message_box(const Text& text, const Text& title, bool fault_report) {
    // Without owner and modal for the whole thread: every window of the
    // program is disabled while it is up.
    UINT style = MB_OK | MB_TASKMODAL;
    if (fault_report) style |= MB_ICONERROR;
    const bool hooked = ok_caption_hook == nullptr;
    if (hooked)
        ok_caption_hook =
            SetWindowsHookExW(WH_CBT, caption_ok_button, nullptr, GetCurrentThreadId());
    // Without an owner nobody hands the activation back when the box closes:
    // the window that was active gets it again (the core places the focus).
    HWND active = GetActiveWindow();
    MessageBoxW(nullptr, from_gbk(text).c_str(), from_gbk(title).c_str(), style);
    if (hooked && ok_caption_hook != nullptr) {
        UnhookWindowsHookEx(ok_caption_hook);
        ok_caption_hook = nullptr;
    }
    if (active != nullptr && IsWindow(active) != FALSE && IsWindowVisible(active) != FALSE) {
        SetForegroundWindow(active);
        SetActiveWindow(active);
    }
    return true;
}

void shut_down() {
    Platform& s = state();
    remove_keyboard_handling();
    s.initialised = false;
    s.quit_on_last_window = false;
}

}  // namespace platform
}  // namespace kavelo
