// The board of the command line: the preset of --board (or the defaults),
// each option given laid over it, and the checks that the module can drive
// it (pins, decoder outputs, the timer).
#pragma once

#include <optional>

#include "args.h"
#include "display_args.h"

namespace kavelo::cli {

// Makes args.options.board from the options given, or refuses them.
std::optional<UsageError> resolve_board(DisplayArgs& args, const Options& options);

}  // namespace kavelo::cli
