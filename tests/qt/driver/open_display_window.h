// The designer's window as kavelo-display opens it: built from the shipped
// description with its real handlers, its created event raised, shown and
// active. Fails the current test and returns nullptr when that cannot be done.
#pragma once

#include <memory>

#include "window.h"

namespace kavelo::test {

std::unique_ptr<Window> open_display_window();

}  // namespace kavelo::test
