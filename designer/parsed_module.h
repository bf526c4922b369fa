// The designer's board as kavelo-gen itself reads it: the arguments of the
// scan module parsed, so that the figures and the preview see the very board
// the generated code drives, or kavelo-gen's reason why there is none.
#pragma once

#include "args.h"
#include "designer_options.h"

namespace kavelo::designer {

cli::ParseResult parsed_module(const DesignerOptions& options);

}  // namespace kavelo::designer
