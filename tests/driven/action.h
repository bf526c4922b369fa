// What the storm asks a back end to do: plain user input that any back end
// can send its own way (Qt events, SendInput, a browser's mouse and keyboard).
// Points are in the client coordinates of the window driven (the main window
// unless a table names another), 96-DPI units.
#pragma once

#include <string>
#include <vector>

#include "layout.h"

namespace kavelo::storm {

enum class ActionKind {
    observe,       // nothing: only report the state
    click,         // move to `at`, press and release the left button there
    double_click,  // two clicks at `at` within the double-click time
    press,         // move to `at`, press the left button there and hold it
    release,       // move to `at` (the button held), release it there
    probe,         // nothing: report the colour the window shows at `at`
    key,           // press and release `key` with `modifiers` held
    type,          // one key press per character of `text`
    paste,         // put `text` on the clipboard, press Control+V
    commit,        // an input method hands over `text` (a composition committed)
    answer_box,    // press the OK button of the message box showing now
    restart,       // the program afresh, its window as it starts (a driver in
                   // another process; an in-process one is made with a new window):
                   // the program of `window`
    tick,          // nothing: wait until the window's timer has raised `count` ticks
                   // and the window has handled them
};

// Keys are named as browsers name them (KeyboardEvent.key, and "KeyA",
// "KeyV" for letters): "ArrowDown", "ArrowUp", "Home", "End", "Enter",
// "Escape", "F4", "Backspace", "Delete", "Tab", "ArrowLeft", "ArrowRight",
// " ", "KeyA" .. "KeyZ", "Digit0" .. "Digit9"; modifiers
// "Control", "Alt", "Shift".
struct Action {
    ActionKind kind = ActionKind::observe;
    Point at;
    std::string key;
    std::vector<std::string> modifiers;
    std::string text;  // UTF-8
    // commit: the letters the input method composed first, shown in the box
    // until the commit replaces them ("" none).
    std::string composition;
    std::string how;  // answer_box: "click" the OK button, or the key "Enter" or " "
    long step = 0;    // the storm's user action this input belongs to (0: before the first)
    // restart: the window whose program starts, as a table names it ("main",
    // "display"); "" is the main window.
    std::string window;
    int count = 0;  // tick: how many ticks

    // One line for the storm's report.
    [[nodiscard]] std::string describe() const;
};

const char* kind_name(ActionKind kind);

}  // namespace kavelo::storm
