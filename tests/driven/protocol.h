// The storm's remote protocol (README.md): an action as one JSON line for a
// driver in another process, and the driver's answer, an observed state, as
// one JSON line back.
#pragma once

#include <string>

#include "action.h"
#include "observed_state.h"

namespace kavelo::storm {

// One line of JSON (no line break) for `action`.
std::string action_line(const Action& action);

// The state in a driver's answer; throws std::runtime_error naming the fault
// when the line is not a valid state.
ObservedState parse_state(const std::string& line);

// The state as a line of JSON, as a driver writes it.
std::string state_line(const ObservedState& state);

}  // namespace kavelo::storm
