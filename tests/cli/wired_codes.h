// The reference codes for pins given as eight digits ("01234567": a on P.0):
// the expected values of the tests that compile and run the generated table.
#pragma once

#include <cstddef>
#include <string_view>

#include "reference_codes.h"

namespace kavelo::test {

using reference::kStandardCodes;

// The common-cathode byte of a segment code (a on bit 0 .. dp on bit 7) when
// pin i (a .. dp) is wired to the port bit pins[i].
inline unsigned wired(std::string_view pins, unsigned segment_code) {
    return reference::cathode_code(reference::wiring_of(pins), segment_code);
}

// The common-cathode byte of standard character k.
inline unsigned cathode_code(std::string_view pins, std::size_t k) {
    return wired(pins, kStandardCodes.at(k));
}

// The common-anode byte: the bits of lit segments are 0.
inline unsigned anode_code(std::string_view pins, std::size_t k) {
    return ~cathode_code(pins, k) & 0xFFU;
}

}  // namespace kavelo::test
