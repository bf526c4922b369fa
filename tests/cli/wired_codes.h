// The bytes a port must output, worked out bit by bit from the standard codes
// and the wiring: the expected values of the tests that compile and run the
// generated table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kavelo::test {

// Common-cathode codes of 0-9 A b c d E F, segment a on bit 0 .. g on bit 6.
inline constexpr std::array<unsigned, 16> kStandardCodes = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71,
};

// The common-cathode byte of a segment code (a on bit 0 .. dp on bit 7) when
// pin i (a .. dp) is wired to the port bit pins[i], a digit 0 .. 7: the bits
// of lit segments are 1.
inline unsigned wired(std::string_view pins, unsigned segment_code) {
    unsigned code = 0;
    for (std::size_t pin = 0; pin < 8; ++pin) {
        if (((segment_code >> pin) & 1U) != 0) code |= 1U << unsigned(pins.at(pin) - '0');
    }
    return code;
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
