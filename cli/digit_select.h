// The digit-select codes of a multiplexed display: the byte the digit port
// takes to turn on digit 1, 2, ... N.
#pragma once

#include <vector>

#include "display_options.h"

namespace kavelo::cli {

// One byte for each digit (`digits.pins` already checked).
std::vector<unsigned> digit_select_codes(const DigitOptions& digits);

// The byte that turns every digit off: all bits at the off level. A decoder
// always selects one output, so it has none; the scan blanks the segments.
unsigned digits_off_code(const DigitOptions& digits);

}  // namespace kavelo::cli
