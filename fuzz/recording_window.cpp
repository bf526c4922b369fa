/*
 * Keeps a window's state in memory and logs what is done to it. Setters add an entry to writes and
 * update texts_ or disabled_, so both the order of calls and the final state can be inspected.
 */
#include "recording_window.h"

#include <cstddef>

#include "check.h"
#include "gbk_texts.h"

namespace kavelo::fuzz {

RecordingWindow::RecordingWindow(const std::array<Text, 8>& pins) {
    for (std::size_t i = 0; i < pins.size(); ++i) {
        texts_[Text(gbk::kPinBoxNames[i])] = pins[i];
    }
}

// Tag 1 is the box filled from pins[0]; a tag outside the pin boxes aborts.
ControlName RecordingWindow::find_by_tag(int tag) {
    FUZZ_CHECK(tag >= 1 && tag <= static_cast<int>(gbk::kPinBoxNames.size()));
    return Text(gbk::kPinBoxNames[static_cast<std::size_t>(tag - 1)]);
}

Text RecordingWindow::text(const ControlName& control) {
    // Uses find because operator[] would add an entry for an unknown control.
    const auto it = texts_.find(control);
    return it == texts_.end() ? Text() : it->second;
}

void RecordingWindow::set_disabled(const ControlName& control, bool disabled) {
    writes.push_back({disabled ? Kind::kDisable : Kind::kEnable, control, Text()});
    disabled_[control] = disabled;
}

void RecordingWindow::set_text(const ControlName& control, const Text& text) {
    writes.push_back({Kind::kSetText, control, text});
    texts_[control] = text;
}

void RecordingWindow::message_box(const Text& text, const Text& title) {
    messages.push_back({text, title});
}

void RecordingWindow::append_text(const ControlName& control, const Text& text) {
    writes.push_back({Kind::kAppendText, control, text});
    // A control without a text starts from an empty one.
    texts_[control] += text;
}

// A control that was never set counts as enabled.
bool RecordingWindow::disabled(const ControlName& control) const {
    const auto it = disabled_.find(control);
    return it != disabled_.end() && it->second;
}

}  // namespace kavelo::fuzz
