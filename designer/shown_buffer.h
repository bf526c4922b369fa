// The display buffer as the module's routines fill it for the designer's
// text: display_number for a number, display_text else (the text table).
#pragma once

#include <string_view>
#include <vector>

#include "args.h"

namespace kavelo::designer {

// The segment bytes of digits 1 .. N as seen, in the board's wiring and
// polarity, as display_number or display_text leave them in display_buffer.
std::vector<unsigned> shown_buffer(const cli::Options& options, std::string_view shown);

}  // namespace kavelo::designer
