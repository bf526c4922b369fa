// The window operations of the engine's routines on the main window.
#pragma once

#include "window.h"
#include "window_ops.h"

namespace kavelo {

class EngineWindow final : public WindowOps {
  public:
    explicit EngineWindow(Window& window) : window_(window) {}

    // The edit box whose tag reads as `tag`; fatal_fault(0) when no control
    // has it, fatal_fault(5) when the control is not an edit box.
    ControlName find_by_tag(int tag) override;
    Text text(const ControlName& control) override;
    void set_disabled(const ControlName& control, bool disabled) override;
    void set_text(const ControlName& control, const Text& text) override;
    void message_box(const Text& text, const Text& title) override;
    void append_text(const ControlName& control, const Text& text) override;

  private:
    Window& window_;
};

}  // namespace kavelo
