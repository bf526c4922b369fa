// The code table of any characters, in C or in 8051 assembler. The window's
// generator writes the 16 standard characters only; this one writes the same
// bytes for them and follows the same layout for any others.
#pragma once

#include <string>

#include "args.h"
#include "segment_codes.h"

namespace kavelo::cli {

// The cathode table and then the anode table of `options.entries` under the
// wiring `pins` (already checked), as UTF-8 with CR LF line ends.
std::string table_text(const Options& options, const PinMap& pins);

}  // namespace kavelo::cli
