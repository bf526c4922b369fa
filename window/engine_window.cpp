/*
 * Forwards the WindowOps calls to the Window it refers to, which must outlive it; message boxes go
 * to a free function instead.
 */
#include "engine_window.h"

#include "window_system.h"

namespace kavelo {

ControlName EngineWindow::find_by_tag(int tag) { return window_.find_edit_box_by_tag(tag); }

Text EngineWindow::text(const ControlName& control) { return window_.text(control); }

void EngineWindow::set_disabled(const ControlName& control, bool disabled) {
    window_.set_disabled(control, disabled);
}

void EngineWindow::set_text(const ControlName& control, const Text& text) {
    window_.set_text(control, text);
}

void EngineWindow::message_box(const Text& text, const Text& title) {
    // The qualification is needed: the bare name would find this member and recurse.
    kavelo::message_box(text, title);
}

void EngineWindow::append_text(const ControlName& control, const Text& text) {
    window_.append_text(control, text);
}

}  // namespace kavelo
