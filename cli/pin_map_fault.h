// What is wrong with a --pins map that the engine refused, said as the user
// typed it: which pin, which digit of the argument, and why.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "language.h"

namespace kavelo::cli {

// The first fault of the pin map `pins` (the characters of --pins, UTF-8, for
// the pins a .. dp), found in the order the engine checks them, as one line
// without the program's name; nullopt when the map is valid.
std::optional<std::string> pin_map_fault(std::span<const std::string> pins, Language language);

}  // namespace kavelo::cli
