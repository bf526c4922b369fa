/*
 * Polls for a message box from a thread timer, which fires inside the box's own modal loop while
 * the code that opened the box is still blocked. Arming stores one request in the variables below,
 * so a second arming replaces the first. When a visible dialog turns up, the timer stops, the
 * record is filled, the callback runs and the click is queued, in that order. For a box of another
 * process the caller does the polling, then reads and clicks with the same functions.
 */
#include "message_box_answerer.h"

#include "input.h"
#include "message_params.h"

namespace kavelo::test {
namespace {

// The ids the system's message box gives its text and its icon.
constexpr int kTextId = 0xFFFF;
constexpr int kIconIds[] = {0x14, 0x440};  // Windows, Wine

SeenBox* pending = nullptr;
HWND watched = nullptr;
// A plain function pointer: a lambda given here cannot capture, so what it needs must be reachable
// without captures.
void (*seen_callback)(const SeenBox&) = nullptr;
UINT_PTR timer = 0;

bool is_message_box(HWND hwnd) {
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    return lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(hwnd) != FALSE;
}

BOOL CALLBACK find_box(HWND hwnd, LPARAM found) {
    if (!is_message_box(hwnd)) return TRUE;
    *from_param<HWND*>(found) = hwnd;
    return FALSE;
}

// The extra character is room for the terminating null, which the second resize drops: "OK" gets a
// buffer of 3 and ends with size 2.
std::wstring text_of(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK count_button(HWND hwnd, LPARAM count) {
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    if (lstrcmpiW(name, L"Button") == 0 && IsWindowVisible(hwnd) != FALSE)
        ++*from_param<int*>(count);
    return TRUE;
}

void CALLBACK look_for_box(HWND /*hwnd*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), find_box, reinterpret_cast<LPARAM>(&box));
    // With no box yet the timer keeps running and looks again at its next tick.
    if (box == nullptr || pending == nullptr) return;
    // Stopped first, so that a callback which handles messages cannot bring a second look at the
    // same box.
    KillTimer(nullptr, timer);
    timer = 0;
    read_box(box, *pending);
    if (watched != nullptr) pending->main_window_enabled = IsWindowEnabled(watched) != FALSE;
    if (seen_callback != nullptr) seen_callback(*pending);
    pending = nullptr;
    click_ok(box);
}

struct ProcessBox {
    DWORD process;
    HWND box;
};

BOOL CALLBACK find_process_box(HWND hwnd, LPARAM lparam) {
    auto* search = from_param<ProcessBox*>(lparam);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process != search->process || !is_message_box(hwnd)) return TRUE;
    search->box = hwnd;
    return FALSE;
}

}  // namespace

void answer_next_box(SeenBox& seen, HWND main_window, void (*on_seen)(const SeenBox&)) {
    pending = &seen;
    watched = main_window;
    seen_callback = on_seen;
    timer = SetTimer(nullptr, 0, 50, look_for_box);
}

HWND find_box_of_process(DWORD process) {
    ProcessBox search{process, nullptr};
    EnumWindows(find_process_box, reinterpret_cast<LPARAM>(&search));
    return search.box;
}

// The button count and the icon flag build on what `seen` holds already, so they describe this box
// alone only when it starts fresh.
void read_box(HWND box, SeenBox& seen) {
    seen.seen = true;
    seen.title = text_of(box);
    seen.text = text_of(GetDlgItem(box, kTextId));
    seen.ok_caption = text_of(GetDlgItem(box, IDOK));
    EnumChildWindows(box, count_button, reinterpret_cast<LPARAM>(&seen.buttons));
    for (const int id : kIconIds) {
        HWND icon = GetDlgItem(box, id);
        seen.icon = seen.icon || (icon != nullptr && IsWindowVisible(icon) != FALSE &&
                                  SendMessageW(icon, STM_GETICON, 0, 0) != 0);
    }
    seen.owner = GetWindow(box, GW_OWNER);
}

// Handles no messages itself, unlike click(): from the timer, the box's loop must get control back
// first. A box without an OK button is left as it is.
void click_ok(HWND box) {
    HWND ok = GetDlgItem(box, IDOK);
    if (ok == nullptr) return;
    const POINT at = centre_of(ok);
    SetCursorPos(at.x, at.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // The box's own loop takes the click once the timer has returned.
    SendInput(2, inputs, sizeof(INPUT));
}

}  // namespace kavelo::test
