// A back end's hands and eyes on the main window: it performs the storm's
// actions as real user input and reads back what the window shows.
#pragma once

#include "action.h"
#include "observed_state.h"

namespace kavelo::storm {

class Driver {
  public:
    Driver() = default;
    virtual ~Driver() = default;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Sends the action and waits until the window has handled it (and the
    // events it queued). A message box that blocks the back end is answered
    // here with its OK button and reported in the next state.
    virtual void perform(const Action& action) = 0;
    // What the window shows now.
    virtual ObservedState observe() = 0;
};

// Which texts a back end can type, paste or commit: plain ASCII, characters
// of the Basic Multilingual Plane, or any.
enum class TextRange { ascii, bmp, any };

// What input a back end can send; the storm leaves out the rest.
struct Capabilities {
    TextRange text = TextRange::any;
    bool paste = true;
    bool commit = true;
};

}  // namespace kavelo::storm
