// The few window operations that check_pin_map, compute_codes and
// generate_code_table need. EngineWindow implements them on the main window;
// the tests' FakeWindow holds them in memory.
#pragma once

#include "text.h"

namespace kavelo {

// A control is addressed by its name, a GBK text unique in the window.
using ControlName = Text;

class WindowOps {
  public:
    virtual ~WindowOps() = default;

    // The pin box whose tag is `tag` (1 .. 8). The window ends the program
    // itself when no such edit box exists, so this always returns a pin box.
    virtual ControlName find_by_tag(int tag) = 0;
    virtual Text text(const ControlName& control) = 0;
    virtual void set_disabled(const ControlName& control, bool disabled) = 0;
    virtual void set_text(const ControlName& control, const Text& text) = 0;
    // Modal for the whole application, one OK button, no icon; returns once
    // the user has closed it.
    virtual void message_box(const Text& text, const Text& title) = 0;
    // Caret to the end, scroll to it, insert without an undo record.
    virtual void append_text(const ControlName& control, const Text& text) = 0;
};

}  // namespace kavelo
