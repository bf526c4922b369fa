// The window system's platform services in the browser. The page has no
// message loop that blocks: events come from the page's scripts through the exported
// kavelo_web_* functions, each handled to its end before the next.
#include <emscripten/emscripten.h>
#include <array>

#include <memory>

#include "control_names.h"
#include "dom.h"
#include "escape_key.h"
#include "message_box_text.h"
#include "native_window.h"
#include "web_window.h"
#include "window_placement.h"
#include "window_system.h"

namespace kavelo::platform {
namespace {

struct Platform {
    bool initialised = false;
};

Platform& state() {
    static Platform platform;
    return platform;
}

}  // namespace

void initialise(std::string_view /*program_name*/) { state().initialised = true; }

bool initialised() { return state().initialised; }

std::unique_ptr<NativeWindow> make_window(WindowEvents& events) {
    return std::make_unique<WebWindow>(events);
}

std::optional<int> run_message_loop() {
    // The page runs the loop: return at once and let the window run on.
    if (!any_web_window_shown()) return 0;
    return std::nullopt;
}

bool message_box(const Text& text, const Text& title, bool fault_report) {
    const Text ok(window_texts::kOk);
    const Text copy = message_box_copy(title, text, ok);
    kv_message_box(text.data(), text.size(), title.data(), title.size(), ok.data(), ok.size(),
                   copy.data(), copy.size(), fault_report ? 1 : 0);
    if (fault_report) {
        // The program stops here: the page keeps the report up and takes no
        // more input, and a trap, which no handler can catch, unwinds to the page.
        kv_program_stopped(-1);
        __builtin_trap();
    }
    return false;  // kavelo_web_box_closed reports its closing
}

void shut_down() {
    state().initialised = false;
    kv_program_stopped(0);
}

}  // namespace kavelo::platform

// What the page's scripts call.
extern "C" {

EMSCRIPTEN_KEEPALIVE void kavelo_web_raise(int window, int control, int event) {
    if (kavelo::WebWindow* w = kavelo::web_window(window); w != nullptr && control >= 0)
        w->raise(static_cast<std::size_t>(control), event);
}

// The page's device pixel ratio has changed (zoom, another screen).
EMSCRIPTEN_KEEPALIVE void kavelo_web_redraw(int window) {
    if (kavelo::WebWindow* w = kavelo::web_window(window); w != nullptr) w->redraw_pictures();
}

// Tab in window `window` with the modifiers given, the focus on control
// `from` (0: none of its controls): -1 when the key is not the window's
// (focus_order.h), else the control to give the focus to (0 for none), plus
// 0x10000 when its text is to be selected.
EMSCRIPTEN_KEEPALIVE int kavelo_web_tab(int window, int from, int shift, int ctrl, int alt,
                                        int meta) {
    const kavelo::WebWindow* w = kavelo::web_window(window);
    const kavelo::TabAnswer answer =
        kavelo::tab_pressed({shift != 0, ctrl != 0, alt != 0, meta != 0});
    if (w == nullptr || answer == kavelo::TabAnswer::pass_on) return -1;
    const std::size_t to = w->next_tab_stop(from, answer == kavelo::TabAnswer::backwards);
    return static_cast<int>(to) | (to != 0 && w->tab_selects_text(to) ? 0x10000 : 0);
}

// A key on segment `segment` of window `window`, by its KeyboardEvent.key:
// -1 when it is not the drawn digit's, else the segment to give the focus
// to (the same one for a key taken with nothing to do), plus 0x10000 when the
// segment is to toggle (segment_box.h).
EMSCRIPTEN_KEEPALIVE int kavelo_web_segment_key(int window, int segment, int key, int ctrl, int alt,
                                                int meta, int repeat) {
    const kavelo::WebWindow* w = kavelo::web_window(window);
    if (w == nullptr) return -1;
    // The page's numbers for the keys: 1 .. 7 Left, Right, Up, Down, Home, End, Space.
    constexpr std::array<kavelo::SegmentKey, 8> keys = {
        kavelo::SegmentKey::other, kavelo::SegmentKey::left, kavelo::SegmentKey::right,
        kavelo::SegmentKey::up,    kavelo::SegmentKey::down, kavelo::SegmentKey::home,
        kavelo::SegmentKey::end,   kavelo::SegmentKey::space};
    const kavelo::SegmentKey k = key > 0 && key < static_cast<int>(keys.size())
                                     ? keys.at(static_cast<std::size_t>(key))
                                     : kavelo::SegmentKey::other;
    return w->segment_key(segment, {k, ctrl != 0, alt != 0, meta != 0, repeat != 0});
}

// Segment `segment` of window `window` took (1) or lost (0) the focus.
EMSCRIPTEN_KEEPALIVE void kavelo_web_segment_focus(int window, int segment, int in) {
    if (const kavelo::WebWindow* w = kavelo::web_window(window)) w->segment_focus(segment, in != 0);
}

// Esc in window `window`, with Ctrl, Alt or Meta held, while its list is
// open or not: 1 when the window is to close (escape_key.h).
EMSCRIPTEN_KEEPALIVE int kavelo_web_escape(int window, int ctrl, int alt, int meta, int list_open) {
    const kavelo::WebWindow* w = kavelo::web_window(window);
    if (w == nullptr) return 0;
    const kavelo::EscapePress press{.esc_closes = w->esc_closes(),
                                    .ctrl = ctrl != 0,
                                    .alt = alt != 0,
                                    .meta = meta != 0,
                                    .box_up = kavelo::message_box_up(),
                                    .list_open = list_open != 0};
    return kavelo::escape_pressed(press) == kavelo::EscapeAnswer::close_window ? 1 : 0;
}

// Where the page puts the window's frame on one axis of its viewport
// (window_placement.h).
EMSCRIPTEN_KEEPALIVE int kavelo_web_centred_start(int start, int span, int length) {
    return kavelo::centred_start(start, span, length);
}

// The user has closed the message box that was up.
EMSCRIPTEN_KEEPALIVE void kavelo_web_box_closed() { kavelo::message_box_closed(); }

// The window's close button or Esc: the window goes and the program ends.
EMSCRIPTEN_KEEPALIVE void kavelo_web_close() { kavelo::message_loop_ended(0); }

// The text property of an edit box as the program reads it, for pages that
// embed Kavelo and for tests: GBK bytes, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kavelo_web_text(int window, int control, std::size_t* length) {
    static kavelo::Text text;
    text.clear();
    if (kavelo::WebWindow* w = kavelo::web_window(window); w != nullptr)
        text = w->edit_box_text(control);
    *length = text.size();
    return text.data();
}
}
