// How each C dialect declares an array in code memory.
#pragma once

#include <string_view>

#include "args.h"

namespace kavelo::cli {

// The type that starts a declaration, followed by a blank: Keil C51's
// "unsigned char code ", SDCC's "unsigned char __code " (SDCC spells the
// storage class so), or "const unsigned char " in standard C, which has none.
std::string_view array_type(Dialect dialect);

}  // namespace kavelo::cli
