#include "input.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace kavelo::test {
namespace {

void send_mouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

void send_key(WORD virtual_key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtual_key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

LPVOID test_fiber = nullptr;
LPVOID loop_fiber = nullptr;
bool on_loop_fiber = false;

void CALLBACK back_to_test(HWND /*hwnd*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    KillTimer(nullptr, id);
    on_loop_fiber = false;
    SwitchToFiber(test_fiber);
    on_loop_fiber = true;
}

// The thread's message loop while the test waits. A quit message is the
// program's, whose loop the test stands in for: it ends nothing here.
void WINAPI run_loop(LPVOID /*unused*/) {
    for (;;) {
        MSG msg;
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

// A thread that is a fiber already keeps the plain pump.
LoopFiber::LoopFiber() {
    if (IsThreadAFiber() != FALSE) return;
    test_fiber = ConvertThreadToFiber(nullptr);
    if (test_fiber != nullptr) loop_fiber = CreateFiber(0, run_loop, nullptr);
}

// The loop's fiber may be left inside a loop that never ends now (the window
// is gone): it is dropped with what it holds.
LoopFiber::~LoopFiber() {
    if (loop_fiber != nullptr) DeleteFiber(loop_fiber);
    loop_fiber = nullptr;
    if (test_fiber != nullptr) ConvertFiberToThread();
    test_fiber = nullptr;
    on_loop_fiber = false;
}

void move_to(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    send_mouse(MOUSEEVENTF_MOVE);  // a move of nothing, as a mouse reports one
    pump(10);
}

bool have_display() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool wine = ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    if (!wine) return true;
    const char* display = std::getenv("KAVELO_WINE_DISPLAY");
    return display != nullptr && display[0] != '\0';
}

void pump(int ms) {
    if (loop_fiber != nullptr && !on_loop_fiber) {
        SetTimer(nullptr, 0, static_cast<UINT>(ms < 1 ? 1 : ms), back_to_test);
        on_loop_fiber = true;
        SwitchToFiber(loop_fiber);
        return;
    }
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            if (msg.message == WM_QUIT) {
                // Not ours: it ends the loop this pump runs in.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    } while (GetTickCount64() < end);
}

bool pump_until(const std::function<bool()>& done, int timeout_ms) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeout_ms);
    while (!done()) {
        if (GetTickCount64() > end) return false;
        pump(5);
    }
    return true;
}

void press(POINT screen) {
    move_to(screen);
    send_mouse(MOUSEEVENTF_LEFTDOWN);
    pump();
}

void release(POINT screen) {
    move_to(screen);
    send_mouse(MOUSEEVENTF_LEFTUP);
    pump();
}

void click(POINT screen) {
    press(screen);
    release(screen);
}

void double_click(POINT screen) {
    move_to(screen);
    for (int i = 0; i < 2; ++i) {
        send_mouse(MOUSEEVENTF_LEFTDOWN);
        send_mouse(MOUSEEVENTF_LEFTUP);
    }
    pump();
}

void key(WORD virtual_key, std::initializer_list<WORD> modifiers) {
    for (WORD m : modifiers) send_key(m, false);
    send_key(virtual_key, false);
    send_key(virtual_key, true);
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m) send_key(*m, true);
    pump();
}

POINT on_screen(HWND hwnd, POINT local) {
    ClientToScreen(hwnd, &local);
    return local;
}

POINT centre_of(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace kavelo::test
