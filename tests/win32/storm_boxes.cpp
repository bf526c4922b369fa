/*
 * A 30 ms timer of the calling thread looks for a visible dialog of that thread, reads it, clicks
 * OK and keeps what it read until take_answered_boxes empties the store.
 */
#include "storm_boxes.h"

#include <windows.h>

namespace kavelo::test {
namespace {

UINT_PTR timer = 0;
HWND last_box = nullptr;  // answered, perhaps not yet gone
std::vector<SeenBox> answered;

BOOL CALLBACK find_box(HWND hwnd, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    if (lstrcmpW(name, L"#32770") != 0 || IsWindowVisible(hwnd) == FALSE) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    // FALSE ends the enumeration at the first match; without one, the caller's null stays.
    return FALSE;
}

void CALLBACK look_for_box(HWND /*hwnd*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    // Windows may reuse a handle: a new box with the old value would be skipped as already
    // answered.
    if (last_box != nullptr && IsWindow(last_box) == FALSE) last_box = nullptr;
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), find_box, reinterpret_cast<LPARAM>(&box));
    if (box == nullptr || box == last_box) return;
    last_box = box;
    SeenBox seen;
    read_box(box, seen);
    answered.push_back(seen);
    click_ok(box);
}

}  // namespace

void start_answering_boxes() {
    if (timer == 0) timer = SetTimer(nullptr, 0, 30, look_for_box);
}

void stop_answering_boxes() {
    if (timer != 0) KillTimer(nullptr, timer);
    timer = 0;
}

std::vector<SeenBox> take_answered_boxes() {
    std::vector<SeenBox> result;
    result.swap(answered);
    return result;
}

}  // namespace kavelo::test
