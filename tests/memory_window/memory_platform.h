// The memory back end's platform services (namespace platform of
// native_window.h, and set_xp_look), and what a test sets and reads of them:
// which platform it plays, what its message boxes showed, what the user does
// while the message loop or a box waits.
//
// Everything is in memory and toolkit-free, so the core's life (the handler
// queue, the boxes, the focus, the faults, start and end) runs in any build.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text.h"

namespace kavelo::memory {

class MemoryWindow;

// The two ways a platform waits for the user.
enum class Style {
    // A desktop's: a message box runs its own loop (while_box_up) and returns
    // once answered; the message loop runs (in_message_loop) until it ends.
    desktop,
    // The browser's: a box returns at once and stays up until answer_box()
    // reports its closing; the message loop returns at once while a window is
    // shown, and closing the last one ends the program (message_loop_ended).
    browser,
};

struct ShownBox {
    Text text;
    Text title;
    bool fault_report = false;
    friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

struct Platform {
    Style style = Style::desktop;
    // Desktop: what the user does while a box is up, before answering it
    // (fault reports included). Input delivered here reaches the windows as
    // the box's own loop would deliver it.
    std::function<void(const ShownBox&)> while_box_up;
    // Desktop: what the user does while the message loop runs. The loop then
    // ends with code 0, as when the last window has been closed.
    std::function<void()> in_message_loop;
    // The platform cannot create this control of a plan (0: the window).
    std::optional<std::size_t> fail_creation_at;
    // The clipboard refuses text.
    bool clipboard_refuses = false;
    // Saving hands files over as downloads (the browser's way).
    bool saves_by_download = false;
    // What the user picks in a save dialog; nullopt: cancelled.
    std::optional<std::string> save_path;
    // Storing settings fails (a full disk, a folder not writable).
    bool settings_store_fails = false;
    // The kept settings, by program name (load_settings reads them).
    std::map<std::string, std::string, std::less<>> settings;

    // What the core asked for.
    std::vector<ShownBox> boxes;    // every box shown, oldest first
    std::optional<Text> clipboard;  // the text last put there
    // Every save dialog's title and proposed file name, oldest first.
    std::vector<std::pair<Text, std::string>> save_dialogs;
    // Every download offered: file name and bytes, oldest first.
    std::vector<std::pair<std::string, std::string>> downloads;
    bool box_up = false;  // one is shown and not yet answered
    int xp_look = 0;      // the scheme set_xp_look applied, 0 for none
    std::string program_name;
    bool initialised = false;
    int shut_downs = 0;
    std::vector<MemoryWindow*> windows;  // live windows, in the order made
};

// The one platform of the process.
Platform& platform();

// A platform of `style` with nothing shown, asked or set; not initialised.
// Every window must be gone.
void reset(Style style = Style::desktop);

// The user closes the box that is up, in the browser's style: the core is
// told (message_box_closed) and shows the next box or runs what waited.
void answer_box();

}  // namespace kavelo::memory
