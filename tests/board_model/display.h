// A multiplexed seven-segment display: its digits share the segment lines
// a .. dp, and each has its own common.
#pragma once

#include <vector>

#include "digit_driver.h"

namespace kavelo::board_model {

// The segments each digit lights (a = bit 0 .. g = bit 6, dp = bit 7): a
// powered digit lights every segment whose line is at the lighting level,
// high for a common cathode, low for a common anode; `segment_lines` holds
// the levels of a .. dp in the same bits.
inline std::vector<unsigned> lit_segments(Common common, const std::vector<bool>& powered,
                                          unsigned segment_lines) {
    const unsigned lighting = common == Common::cathode ? segment_lines : ~segment_lines;
    std::vector<unsigned> lit;
    lit.reserve(powered.size());
    for (const bool on : powered) lit.push_back(on ? lighting & 0xFFU : 0U);
    return lit;
}

}  // namespace kavelo::board_model
