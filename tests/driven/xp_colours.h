// The XP look's colours by the names its data gives them
// (window/xp_look/xp_look.json): what the tables' `pixel` steps name, so that
// an expected pixel follows the data rather than a number copied into a test.
#pragma once

#include <optional>
#include <string>

#include "description.h"

namespace kavelo::storm {

// The colour `name` of the scheme the main window opens with (1, blue): a
// colour of the scheme ("border", "face", "selection", ...) or a system
// colour the look leaves to Windows ("system.grey_text"). nullopt for a name
// the data lacks. Throws std::runtime_error when the data cannot be read.
std::optional<Rgb> xp_colour(const std::string& name);

}  // namespace kavelo::storm
