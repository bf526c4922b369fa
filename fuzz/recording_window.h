// A window of eight pin boxes held in memory that records every write and
// message box in order, so a fuzz target can tell exactly what a call changed.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "window_ops.h"

namespace kavelo::fuzz {

class RecordingWindow final : public WindowOps {
  public:
    enum class Kind { kDisable, kEnable, kSetText, kAppendText };
    struct Write {
        Kind kind;
        ControlName control;
        Text text;  // empty for kDisable and kEnable
    };
    struct Message {
        Text text;
        Text title;
    };

    // The pin boxes with tags 1 .. 8 hold `pins` and start enabled, so a
    // check that locks them shows up as writes.
    explicit RecordingWindow(const std::array<Text, 8>& pins);

    // The engine asks only for tags 1 .. 8; any other tag breaks an invariant.
    ControlName find_by_tag(int tag) override;
    Text text(const ControlName& control) override;
    void set_disabled(const ControlName& control, bool disabled) override;
    void set_text(const ControlName& control, const Text& text) override;
    void message_box(const Text& text, const Text& title) override;
    void append_text(const ControlName& control, const Text& text) override;

    bool disabled(const ControlName& control) const;

    std::vector<Write> writes;
    std::vector<Message> messages;

  private:
    std::map<ControlName, Text> texts_;
    std::map<ControlName, bool> disabled_;
};

}  // namespace kavelo::fuzz
