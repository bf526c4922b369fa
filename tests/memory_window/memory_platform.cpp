/*
 * Answers the core's platform calls from one process-wide record: requests are noted in it, and
 * the answers come from values a test has put there. The style decides how waiting works. In the
 * desktop's, a box or the message loop calls the test's function and goes on when that returns; in
 * the browser's, neither waits, and the core hears later through answer_box or the closing of the
 * last window.
 */
#include "memory_platform.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "gbk_codec.h"
#include "memory_window.h"
#include "native_window.h"
#include "xp_look.h"

namespace kavelo {
namespace memory {

Platform& platform() {
    static Platform p;
    return p;
}

void reset(Style style) {
    // The list of live windows is emptied with the rest, so a window still alive would no longer
    // be found by the message loop or told of a box.
    platform() = Platform{};
    platform().style = style;
}

void answer_box() {
    Platform& p = platform();
    // Cleared before the core is told: message_box_closed may show the next box, which sets the
    // flag again, and clearing it afterwards would lose that.
    if (!std::exchange(p.box_up, false)) return;
    message_box_closed();
}

}  // namespace memory

namespace platform {

using memory::Style;

void initialise(std::string_view program_name) {
    memory::Platform& p = memory::platform();
    if (p.initialised) return;
    p.program_name = program_name;
    p.initialised = true;
}

bool initialised() { return memory::platform().initialised; }

std::unique_ptr<NativeWindow> make_window(WindowEvents& events) {
    return std::make_unique<memory::MemoryWindow>(events);
}

std::optional<int> run_message_loop() {
    memory::Platform& p = memory::platform();
    // With no window shown the loop ends at once in both styles, and in_message_loop is not
    // called.
    if (std::none_of(p.windows.begin(), p.windows.end(),
                     [](const memory::MemoryWindow* w) { return w->shown(); }))
        return 0;
    if (p.style == Style::browser) return std::nullopt;
    // Copied: the user's session may set another one for a later loop.
    if (const std::function<void()> session = p.in_message_loop) session();
    return 0;
}

bool message_box(const Text& text, const Text& title, bool fault_report) {
    memory::Platform& p = memory::platform();
    // The session below gets this local copy, not the element of boxes: a further box shown
    // meanwhile grows that vector and may move its elements.
    const memory::ShownBox box{text, title, fault_report};
    p.boxes.push_back(box);
    for (memory::MemoryWindow* w : p.windows) w->focus_to_box();
    if (fault_report) {
        // The one trace a report leaves when the program ends right after it.
        std::fprintf(stderr, "fault report %s: %s\n", encoding::gbk_to_utf8(title).c_str(),
                     encoding::gbk_to_utf8(text).c_str());
        std::fflush(stderr);
    }
    if (p.style == Style::browser) {
        p.box_up = true;
        return false;
    }
    // Boxes can nest: an inner one finds true here and puts true back, so the outer still counts
    // as up; the outer then restores false.
    const bool outer_box_up = std::exchange(p.box_up, true);
    if (const std::function<void(const memory::ShownBox&)> user = p.while_box_up) user(box);
    p.box_up = outer_box_up;
    return true;
}

void shut_down() {
    memory::Platform& p = memory::platform();
    p.initialised = false;
    ++p.shut_downs;
}

bool copy_text(const Text& text) {
    memory::Platform& p = memory::platform();
    if (p.clipboard_refuses) return false;
    p.clipboard = text;
    return true;
}

bool saves_by_download() { return memory::platform().saves_by_download; }

std::optional<std::string> choose_save_path(const Text& title, const std::string& file_name) {
    memory::Platform& p = memory::platform();
    p.save_dialogs.emplace_back(title, file_name);
    return p.save_path;
}

bool offer_download(const std::string& file_name, const std::string& bytes) {
    memory::Platform& p = memory::platform();
    if (!p.saves_by_download) return false;
    p.downloads.emplace_back(file_name, bytes);
    return true;
}

std::optional<std::string> load_settings(std::string_view program) {
    const memory::Platform& p = memory::platform();
    const auto found = p.settings.find(program);
    if (found == p.settings.end()) return std::nullopt;
    return found->second;
}

bool store_settings(std::string_view program, const std::string& text) {
    memory::Platform& p = memory::platform();
    if (p.settings_store_fails) return false;
    p.settings[std::string(program)] = text;
    return true;
}

}  // namespace platform

bool set_xp_look(int scheme) {
    memory::Platform& p = memory::platform();
    if (!p.initialised) return false;
    const bool known = scheme >= 1 && scheme <= 3;
    // An unknown scheme also replaces an earlier one: after 2, a call with 4 leaves 0 and returns
    // false.
    p.xp_look = known ? scheme : 0;
    return known;
}

}  // namespace kavelo
