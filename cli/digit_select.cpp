/*
 * Computes the port bytes that select each digit, either one pin per digit or the digit's index in
 * binary for a decoder.
 */
#include "digit_select.h"

#include <cstddef>

namespace kavelo::cli {

std::vector<unsigned> digit_select_codes(const DigitOptions& digits) {
    constexpr unsigned kAllBits = 0xFF;
    std::vector<unsigned> codes;
    for (unsigned digit = 0; digit < digits.count; ++digit) {
        unsigned code = 0;
        if (digits.select == DigitSelect::kDecoder) {
            // The digit's index in binary, lowest bit on the first pin.
            for (std::size_t bit = 0; bit < digits.pins.size(); ++bit) {
                // Digit 5 is binary 101, so pins {2, 3, 4} give bits 2 and 4, or 0x14.
                if (((digit >> bit) & 1U) != 0) code |= 1U << digits.pins[bit];
            }
        } else {
            const unsigned on = 1U << digits.pins.at(digit);
            // Pin 2 gives 0x04, or 0xFB when digits turn on low.
            code = digits.on_high ? on : kAllBits & ~on;
        }
        codes.push_back(code);
    }
    return codes;
}

unsigned digits_off_code(const DigitOptions& digits) { return digits.on_high ? 0x00 : 0xFF; }

}  // namespace kavelo::cli
