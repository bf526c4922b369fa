// A window held in memory that records every write, so tests can check what
// the engine's routines in the window changed and in which order.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "window_ops.h"

namespace kavelo::test {

class FakeWindow final : public WindowOps {
  public:
    // The pin boxes of tags 1 .. 8 hold `pins` (one text each) and start
    // enabled, so a test sees whether a check locked them.
    explicit FakeWindow(const std::array<Text, 8>& pins);
    // Eight pin texts from one character each, e.g. "01234567".
    static FakeWindow with_pins(const std::string& one_char_each);

    ControlName find_by_tag(int tag) override;
    Text text(const ControlName& control) override;
    void set_disabled(const ControlName& control, bool disabled) override;
    void set_text(const ControlName& control, const Text& text) override;
    void message_box(const Text& text, const Text& title) override;
    void append_text(const ControlName& control, const Text& text) override;

    bool disabled(const ControlName& control) const;
    bool any_pin_disabled() const;
    bool all_pins_disabled() const;

    // Writes in call order: "set_text <name>=<text>", "append_text <name>+=<text>",
    // "disable <name>", "enable <name>", "message <text> | <title>".
    std::vector<std::string> writes;
    std::map<ControlName, Text> texts;

  private:
    std::map<ControlName, bool> disabled_;
};

}  // namespace kavelo::test
