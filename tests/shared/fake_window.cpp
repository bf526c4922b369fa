/*
 * Keeps control texts and disabled flags in two maps keyed by control name. Each call that changes
 * a control or shows a message first appends a line to writes, then updates its map if it has one.
 * The constructor fills texts directly, so writes starts empty, and the lookups never add entries.
 */
#include "fake_window.h"

#include <cstddef>
#include <stdexcept>

#include "gbk_texts.h"

namespace kavelo::test {

FakeWindow::FakeWindow(const std::array<Text, 8>& pins) {
    for (std::size_t i = 0; i < pins.size(); ++i) {
        texts[Text(gbk::kPinBoxNames[i])] = pins[i];
    }
}

FakeWindow FakeWindow::with_pins(const std::string& one_char_each) {
    std::array<Text, 8> pins;
    // A short string leaves the remaining pins empty, and characters past the eighth are ignored.
    // Each pin gets one byte, so a two-byte GBK character would be split.
    for (std::size_t i = 0; i < pins.size() && i < one_char_each.size(); ++i) {
        pins[i] = one_char_each.substr(i, 1);
    }
    return FakeWindow(pins);
}

ControlName FakeWindow::find_by_tag(int tag) {
    // Tags count from 1 and the name array from 0, so tag 8 reads index 7.
    if (tag < 1 || tag > 8) throw std::out_of_range("no pin box with this tag");
    return Text(gbk::kPinBoxNames[static_cast<std::size_t>(tag - 1)]);
}

Text FakeWindow::text(const ControlName& control) {
    const auto it = texts.find(control);
    return it == texts.end() ? Text() : it->second;
}

void FakeWindow::set_disabled(const ControlName& control, bool disabled) {
    writes.push_back((disabled ? "disable " : "enable ") + control);
    disabled_[control] = disabled;
}

void FakeWindow::set_text(const ControlName& control, const Text& text) {
    writes.push_back("set_text " + control + "=" + text);
    texts[control] = text;
}

void FakeWindow::message_box(const Text& text, const Text& title) {
    writes.push_back("message " + text + " | " + title);
}

void FakeWindow::append_text(const ControlName& control, const Text& text) {
    writes.push_back("append_text " + control + "+=" + text);
    texts[control] += text;
}

bool FakeWindow::disabled(const ControlName& control) const {
    // A control that was never enabled or disabled has no entry and counts as enabled.
    const auto it = disabled_.find(control);
    return it != disabled_.end() && it->second;
}

bool FakeWindow::any_pin_disabled() const {
    for (const auto name : gbk::kPinBoxNames) {
        if (disabled(Text(name))) return true;
    }
    return false;
}

bool FakeWindow::all_pins_disabled() const {
    for (const auto name : gbk::kPinBoxNames) {
        if (!disabled(Text(name))) return false;
    }
    return true;
}

}  // namespace kavelo::test
