#pragma once

#include <memory>

#include "window.h"

namespace kavelo::test {

// The main window as the program opens it: built from the shipped description
// with `handlers`, its created event raised, shown and active. Fails the
// current test and returns nullptr when that cannot be done.
std::unique_ptr<Window> open_main_window(HandlerTable handlers);

}  // namespace kavelo::test
