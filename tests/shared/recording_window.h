// What the window tests of every back end share, toolkit-free: the events a
// window raises, recorded by handlers, and the main window built from the
// shipped description. Each back end's fixture adds only its toolkit's part
// (showing the window, its input, its controls' handles).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "window.h"

namespace kavelo::test {

struct Raised {
    std::string handler;
    Text sender;
    friend bool operator==(const Raised&, const Raised&) = default;
    friend void PrintTo(const Raised& r, std::ostream* out) {
        *out << r.handler << " from " << testing::PrintToString(r.sender);
    }
};

// Handlers for every handler name of the description; each records itself.
HandlerTable recording_handlers(std::vector<Raised>& raised);

// The main window built from the shipped description with `handlers`, not
// shown yet; nullptr, and a failure of the current test, when it cannot be.
std::unique_ptr<Window> build_main_window(HandlerTable handlers);

}  // namespace kavelo::test
