/*
 * Stands in for a real window with a list of named controls, searched from the front. Reads of an
 * unknown name give a default, while writes go through find_or_add and create the control.
 * Controls are never removed or reordered, so the pin boxes keep the first eight places, which
 * find_by_tag relies on. Message boxes collect in a list of their own.
 */
#include "memory_window.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "gbk_texts.h"

namespace kavelo::cli {

MemoryWindow::MemoryWindow(const std::array<Text, 8>& pin_texts) {
    controls_.reserve(pin_texts.size() + 5);  // and the four code boxes and the output box
    for (std::size_t i = 0; i < pin_texts.size(); ++i) {
        controls_.push_back({Text(gbk::kPinBoxNames[i]), pin_texts[i]});
    }
}

ControlName MemoryWindow::find_by_tag(int tag) {
    if (tag < 1 || tag > static_cast<int>(gbk::kPinBoxNames.size())) {
        throw std::out_of_range("no pin box has the tag " + std::to_string(tag));
    }
    // Tag 1 is index 0 and tag 8 is index 7.
    return controls_[static_cast<std::size_t>(tag - 1)].name;
}

Text MemoryWindow::text(const ControlName& control) {
    const Control* c = find(control);
    return c == nullptr ? Text() : c->text;
}

void MemoryWindow::set_disabled(const ControlName& control, bool disabled) {
    find_or_add(control).disabled = disabled;
}

void MemoryWindow::set_text(const ControlName& control, const Text& text) {
    find_or_add(control).text = text;
}

void MemoryWindow::message_box(const Text& text, const Text& title) {
    messages_.push_back({text, title});
}

void MemoryWindow::append_text(const ControlName& control, const Text& text) {
    find_or_add(control).text += text;
}

bool MemoryWindow::disabled(const ControlName& control) const {
    const Control* c = find(control);
    return c != nullptr && c->disabled;
}

namespace {

// Pin box names differ only in their last byte, so that is compared first.
bool same_name(const ControlName& a, const ControlName& b) {
    // back() is undefined on an empty name, hence the empty test. The last byte only rejects
    // early; the full comparison decides.
    return a.size() == b.size() && (a.empty() || a.back() == b.back()) && a == b;
}

}  // namespace

MemoryWindow::Control* MemoryWindow::find(const ControlName& name) {
    for (auto& c : controls_) {
        if (same_name(c.name, name)) return &c;
    }
    return nullptr;
}

const MemoryWindow::Control* MemoryWindow::find(const ControlName& name) const {
    for (const auto& c : controls_) {
        if (same_name(c.name, name)) return &c;
    }
    return nullptr;
}

MemoryWindow::Control& MemoryWindow::find_or_add(const ControlName& name) {
    if (Control* c = find(name)) return *c;
    // Growing the vector moves the controls, so the returned reference must be used before the
    // next control is added.
    return controls_.emplace_back(Control{name, Text()});
}

}  // namespace kavelo::cli
