#pragma once

#include "segment_codes.h"
#include "window_ops.h"

namespace kavelo {

// Writes the duan_yin and duan_yang arrays for the current pin map into the
// output box: the first by replacing its text, the second by appending.
void generate_code_table(WindowOps& window, SegmentCodes& codes);

}  // namespace kavelo
