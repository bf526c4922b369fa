// The window's timer in the browser: the page keeps the rhythm (timer.js)
// and calls in at each tick; a tick due while a message box is up is
// dropped, as a desktop's timer message is not queued behind a modal box.
// The window's timer calls live here with the entry point: a static
// library's member is linked only when something it defines is used, and
// the entry point alone is used by nothing but the page.
#include <emscripten/emscripten.h>

#include "dom.h"
#include "web_window.h"
#include "window_system.h"

namespace kavelo {

void WebWindow::start_timer(int milliseconds) { kv_start_timer(id_, milliseconds); }

void WebWindow::stop_timer() { kv_stop_timer(id_); }

}  // namespace kavelo

extern "C" EMSCRIPTEN_KEEPALIVE void kavelo_web_timer(int window) {
    if (kavelo::message_box_up()) return;
    if (kavelo::WebWindow* w = kavelo::web_window(window); w != nullptr) w->raise(0, 1);
}
