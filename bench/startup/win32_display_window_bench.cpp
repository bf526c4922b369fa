// The display designer's update after a keystroke in the real Win32 window,
// beside the generate button of the main window in the same run, under Wine
// (bench/startup-win32.sh). Both windows are built from their shipped
// descriptions with their real handlers; the input is real (SendInput) and
// the clock QueryPerformanceCounter.
//
// The designer is set to its largest output with the keys, as a user does
// without the mouse: the decoder preset (eight digits) and 扫描模块 in their
// lists, a text of letters (which needs the ASCII table) in 显示内容, and
// display.c, then display.h, in the code box. Each sample types one digit
// into 显示内容 and takes the time
//  - to the code: when the handler of the change has ended, the code box
//    holding the module and the preview the new digits;
//  - and repainted: when, after that, the messages left are handled and
//    what the designer's windows have left to paint is painted
//    (RedrawWindow, RDW_UPDATENOW), as the system paints it next.
// The yardstick: a click on 按钮_生成断码表 to its handler's end (the table in
// the output box), and repainted the same way. Samples are taken in rounds
// that interleave the three cases; the medians, their ratios and the median
// against the goal of one frame (16 ms) are printed.
//
// Usage: kavelo-display-window-bench.exe [samples of each, default 30]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "description.h"
#include "designer_output.h"
#include "display_handlers.h"
#include "display_names.h"
#include "gbk.h"
#include "handlers.h"
#include "segment_codes.h"
#include "win32_window.h"
#include "window.h"
#include "window_system.h"

namespace {

namespace names = kavelo::display_names;

constexpr double kFrameMs = 16;
constexpr int kRound = 10;  // samples of each case in a round
constexpr ULONGLONG kWaitMs = 2000;
// The text typed on; the digit typed after it fills seven of the eight places.
constexpr const wchar_t* kBaseText = L"HELLO.1";
constexpr const char kTyped[] = "23456789";
constexpr std::size_t kGeneratedSize = 462;

double now_ms() {
    static const double per_ms = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER t{};
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / per_ms;
}

// Handles this thread's messages until `done` holds; false after kWaitMs.
bool pump_until(const std::function<bool()>& done) {
    const ULONGLONG end = GetTickCount64() + kWaitMs;
    while (!done()) {
        if (GetTickCount64() > end) return false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

void pump_for(int ms) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
    pump_until([end] {
        Sleep(1);
        return GetTickCount64() >= end;
    });
}

// The messages left handled, then whatever `top` and its controls have left
// to paint painted at once, as the system would paint it next.
void repaint(HWND top) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    RedrawWindow(top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void send_key(WORD virtual_key) {
    INPUT input[2] = {};
    for (INPUT& i : input) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = virtual_key;
        i.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
    }
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

// Characters as an input method commits them, each a key down and up.
void send_text(const wchar_t* text) {
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        INPUT input[2] = {};
        for (INPUT& i : input) {
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = *c;
            i.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
    }
}

// `top` in front, with the keyboard.
bool bring_to_front(HWND top) {
    SetForegroundWindow(top);
    SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const bool front = pump_until([top] { return GetForegroundWindow() == top; });
    pump_for(30);
    return front;
}

struct MainWindow {
    kavelo::SegmentCodes codes;
    std::unique_ptr<kavelo::Window> window;
    double began = -1;    // when the generate handler was last called, in ms
    double handled = -1;  // and when it ended
    HWND button = nullptr;
    POINT at{};  // the button's middle on the screen
};

struct Designer {
    kavelo::DisplayDesigner designer;
    std::unique_ptr<kavelo::Window> window;
    double began = -1;    // when the handler of a change was last called, in ms
    double handled = -1;  // and when it ended
    HWND shown = nullptr;

    [[nodiscard]] HWND control(std::string_view name) const {
        return kavelo::win32_control(*window, kavelo::Text(name));
    }
    [[nodiscard]] kavelo::Text code() const { return window->text(kavelo::Text(names::kCode)); }
    [[nodiscard]] kavelo::Picture preview() const {
        return window->picture(kavelo::Text(names::kPreview));
    }
    [[nodiscard]] bool holds_made_code() const {
        const auto* file = kavelo::designer::shown_file(designer.output, designer.options);
        return file != nullptr && !file->bytes.empty() && code() == file->bytes;
    }
};

// The handler bound to `event`, wrapped to note when it is called and ends.
void time_handler(kavelo::HandlerTable& handlers, const char* event, double& began,
                  double& handled) {
    kavelo::Handler inner = handlers[event];
    handlers[event] = [inner, &began, &handled](kavelo::Window& w, const kavelo::Text& sender) {
        began = now_ms();
        if (inner) inner(w, sender);
        handled = now_ms();
    };
}

bool open_main_window(MainWindow& m) {
    const auto description = kavelo::main_window_description();
    if (!description) return false;
    kavelo::HandlerTable handlers = kavelo::main_window_handlers(m.codes);
    time_handler(handlers, "generate_code_table", m.began, m.handled);
    m.window = kavelo::Window::build(*description, std::move(handlers));
    if (m.window == nullptr) return false;
    m.window->raise_created();
    m.window->show();
    m.button = kavelo::win32_control(*m.window, kavelo::gbk("按钮_生成断码表"));
    return m.button != nullptr;
}

// An item of a drop-down list chosen with the keys: the list opened (F4),
// Home, Down to the item, Enter.
bool choose(const Designer& d, std::string_view combo_name, int item) {
    HWND combo = d.control(combo_name);
    if (combo == nullptr) return false;
    SetFocus(combo);
    send_key(VK_F4);
    send_key(VK_HOME);
    for (int i = 0; i < item; ++i) send_key(VK_DOWN);
    send_key(VK_RETURN);
    pump_for(100);
    return d.window->current_selection(kavelo::Text(combo_name)) == item;
}

// A first run's designer: no settings kept before (in the prefix's %APPDATA%).
void forget_settings() {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", folder, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
        DeleteFileW((std::wstring(folder) + L"\\Kavelo\\kavelo-display.ini").c_str());
}

bool open_designer(Designer& d) {
    std::string error;
    const auto description = kavelo::display_window_description(&error);
    if (!description) return false;
    forget_settings();
    kavelo::HandlerTable handlers = kavelo::display_handlers(d.designer);
    time_handler(handlers, "designer_changed", d.began, d.handled);
    d.window = kavelo::Window::build(*description, std::move(handlers), &error);
    if (d.window == nullptr) return false;
    d.window->raise_created();
    d.window->show();
    if (!bring_to_front(kavelo::win32_top_level(*d.window))) return false;
    d.shown = d.control(names::kShown);
    // The decoder preset is the second item, 扫描模块 the second content.
    if (d.shown == nullptr || !choose(d, names::kPreset, 1) || !choose(d, names::kContent, 1))
        return false;
    SetFocus(d.shown);
    SendMessageW(d.shown, EM_SETSEL, 0, -1);
    send_text(kBaseText);
    pump_for(100);
    return d.designer.options.digits == 8 &&
           d.designer.options.content == kavelo::designer::Content::kScan &&
           d.designer.output.files.size() == 2;
}

struct Sample {
    double began;  // the handler called
    double handled;
    double repainted;
};

// One click on the generate button, timed from the press.
bool click_sample(MainWindow& m, std::vector<Sample>& samples) {
    HWND top = kavelo::win32_top_level(*m.window);
    INPUT input[2] = {};
    for (INPUT& i : input) i.type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    m.handled = -1;
    const double pressed = now_ms();
    SendInput(2, input, sizeof(INPUT));
    if (!pump_until([&m] { return m.handled >= 0; })) return false;
    repaint(top);
    samples.push_back({m.began - pressed, m.handled - pressed, now_ms() - pressed});
    return m.window->text(kavelo::gbk("编辑框_常用")).size() == kGeneratedSize;
}

// One digit typed into 显示内容, timed from the key; Backspace takes it back, untimed.
bool key_sample(Designer& d, char typed, std::vector<Sample>& samples) {
    HWND top = kavelo::win32_top_level(*d.window);
    const kavelo::Picture before = d.preview();
    d.handled = -1;
    const double pressed = now_ms();
    send_key(static_cast<WORD>(typed));  // a digit's virtual key is its character
    if (!pump_until([&d] { return d.handled >= 0; })) return false;
    const double handled = d.handled;
    repaint(top);
    samples.push_back({d.began - pressed, handled - pressed, now_ms() - pressed});
    if (d.preview() == before || !d.holds_made_code()) return false;
    d.handled = -1;
    send_key(VK_BACK);
    if (!pump_until([&d] { return d.handled >= 0; })) return false;
    repaint(top);
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return 0;
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<double> column(const std::vector<Sample>& s, double Sample::*field) {
    std::vector<double> v;
    v.reserve(s.size());
    for (const Sample& x : s) v.push_back(x.*field);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    kavelo::initialise_window_system();
    MainWindow m;
    Designer d;
    if (!open_main_window(m) || !open_designer(d)) {
        std::fprintf(stderr, "the main window or the designer could not be opened\n");
        return 1;
    }
    HWND main_top = kavelo::win32_top_level(*m.window);
    HWND designer_top = kavelo::win32_top_level(*d.window);
    RECT r{};
    GetWindowRect(m.button, &r);
    m.at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};

    std::vector<Sample> clicks;
    std::vector<Sample> keys[2];  // display.c, display.h in the code box
    std::size_t code_bytes[2] = {};
    std::size_t typed = 0;
    while (static_cast<int>(clicks.size()) < samples) {
        if (!bring_to_front(main_top) || WindowFromPoint(m.at) != m.button) {
            std::fprintf(stderr, "the generate button is not in front\n");
            return 1;
        }
        SetCursorPos(m.at.x, m.at.y);
        pump_for(20);
        for (int i = 0; i < kRound; ++i)
            if (!click_sample(m, clicks)) {
                std::fprintf(stderr, "the click wrote no table into the output box\n");
                return 1;
            }
        for (int file = 0; file < 2; ++file) {
            if (!bring_to_front(designer_top) || !choose(d, names::kFile, file)) {
                std::fprintf(stderr, "the designer's file could not be chosen\n");
                return 1;
            }
            SetFocus(d.shown);
            SendMessageW(d.shown, EM_SETSEL, 7, 7);
            pump_for(20);
            for (int i = 0; i < kRound; ++i)
                if (!key_sample(d, kTyped[typed++ % (sizeof kTyped - 1)], keys[file])) {
                    std::fprintf(stderr, "the key left the code box or the preview unchanged\n");
                    return 1;
                }
            code_bytes[file] = d.code().size();
        }
    }

    const double click_began = median(column(clicks, &Sample::began));
    const double click_handled = median(column(clicks, &Sample::handled));
    const double click_repainted = median(column(clicks, &Sample::repainted));
    std::printf("samples: %zu of each, in rounds of %d; medians\n", clicks.size(), kRound);
    std::printf(
        "generate button (yardstick): click to text %.3f ms (its handler called at %.3f),"
        " and repainted %.3f ms\n",
        click_handled, click_began, click_repainted);
    const char* files[] = {"display.c", "display.h"};
    for (int file = 0; file < 2; ++file) {
        const double began = median(column(keys[file], &Sample::began));
        const double handled = median(column(keys[file], &Sample::handled));
        const double repainted = median(column(keys[file], &Sample::repainted));
        std::printf("keystroke, %s in the code box (%zu bytes; the handler called at %.3f ms):\n",
                    files[file], code_bytes[file], began);
        std::printf(
            "  to code and preview %.3f ms (%.1fx the click; goal: under %.0f ms, %.1f%%)\n",
            handled, handled / click_handled, kFrameMs, 100 * handled / kFrameMs);
        std::printf(
            "  and repainted       %.3f ms (%.1fx the click; goal: under %.0f ms, %.1f%%)\n",
            repainted, repainted / click_repainted, kFrameMs, 100 * repainted / kFrameMs);
    }
    return 0;
}
