// The window of the command-line generator: eight pin boxes filled from the
// command line and the engine's output boxes, all held in memory.
#pragma once

#include <array>
#include <vector>

#include "window_ops.h"

namespace kavelo::cli {

class MemoryWindow final : public WindowOps {
  public:
    struct Message {
        Text text;
        Text title;
    };

    // The texts of the pin boxes with tags 1 .. 8 (pins a .. dp), GBK.
    explicit MemoryWindow(const std::array<Text, 8>& pin_texts);

    // Throws std::out_of_range for a tag outside 1 .. 8.
    ControlName find_by_tag(int tag) override;
    // The empty text for a control that was never written.
    Text text(const ControlName& control) override;
    void set_disabled(const ControlName& control, bool disabled) override;
    void set_text(const ControlName& control, const Text& text) override;
    // Nothing to wait for here: the message is kept for the caller to print.
    void message_box(const Text& text, const Text& title) override;
    void append_text(const ControlName& control, const Text& text) override;

    const std::vector<Message>& messages() const { return messages_; }
    bool disabled(const ControlName& control) const;

  private:
    struct Control {
        ControlName name;
        Text text;
        bool disabled = false;
    };

    Control* find(const ControlName& name);
    const Control* find(const ControlName& name) const;
    Control& find_or_add(const ControlName& name);

    // The pin boxes first, in tag order, then every control written to.
    std::vector<Control> controls_;
    std::vector<Message> messages_;
};

}  // namespace kavelo::cli
