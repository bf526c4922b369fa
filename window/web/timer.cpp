// The window's timer in the browser: the page keeps the rhythm (timer.js)
// and calls in at each tick; a tick due while a message box is up is
// dropped, as a desktop's timer message is not queued behind a modal box.
#include <emscripten/emscripten.h>

#include "web_window.h"
#include "window_system.h"

extern "C" EMSCRIPTEN_KEEPALIVE void kavelo_web_timer(int window) {
    if (kavelo::message_box_up()) return;
    if (kavelo::WebWindow* w = kavelo::web_window(window); w != nullptr) w->raise(0, 1);
}
