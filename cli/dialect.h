// The code table for other C compilers than Keil C51.
#pragma once

#include "args.h"
#include "text.h"

namespace kavelo::cli {

// The engine declares the arrays as Keil C51 does, "unsigned char code". SDCC
// spells that storage class __code, and standard C has none, so there the
// arrays are const. Only the declarations change: the comment lines and the
// layout stay as the engine wrote them.
Text table_in_dialect(const Text& keil_table, Dialect dialect);

}  // namespace kavelo::cli
