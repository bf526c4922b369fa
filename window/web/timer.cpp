// The window's timer in the browser: the page keeps the rhythm (timer.js)
// and calls in at each tick; the core holds back one due while a message
// box is up, as on a desktop.
#include <emscripten/emscripten.h>

#include "web_window.h"

extern "C" EMSCRIPTEN_KEEPALIVE void kavelo_web_timer(int window) {
    if (kavelo::WebWindow* w = kavelo::web_window(window); w != nullptr) w->raise(0, 1);
}
