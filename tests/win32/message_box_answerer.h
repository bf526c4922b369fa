// Answers the next message box of this thread as a user does: from a timer
// that runs inside the box's own message loop, it reads what the box shows
// and clicks its OK button.
#pragma once

#include <windows.h>

#include <string>

namespace kavelo::test {

struct SeenBox {
    bool seen = false;
    std::wstring title;
    std::wstring text;
    std::wstring ok_caption;
    int buttons = 0;
    bool icon = false;
    HWND owner = nullptr;
    bool main_window_enabled = true;  // the window given to answer_next_box
};

// Arms the answer; `seen` must live until the box has been answered.
// `main_window`, if given, is looked at while the box is up; `on_seen`, if
// given, runs before the click.
void answer_next_box(SeenBox& seen, HWND main_window = nullptr,
                     void (*on_seen)(const SeenBox&) = nullptr);

// The message box of process `process` (any thread), or nullptr.
HWND find_box_of_process(DWORD process);

// What the box shows, and a real click on its OK button.
void read_box(HWND box, SeenBox& seen);
void click_ok(HWND box);

}  // namespace kavelo::test
