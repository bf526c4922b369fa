// What stands between a digit's select line and the display's common for
// that digit, and when the common is powered.
#pragma once

namespace kavelo::board_model {

enum class Common { cathode, anode };

enum class DigitDriver {
    npn,   // the line drives the base: on while it is high
    pnp,   // on while the line is low
    wire,  // the common on the line itself: a cathode lights at low, an anode at high
};

inline bool digit_powered(DigitDriver driver, Common common, bool line_high) {
    switch (driver) {
        case DigitDriver::npn:
            return line_high;
        case DigitDriver::pnp:
            return !line_high;
        case DigitDriver::wire:
            return common == Common::cathode ? !line_high : line_high;
    }
    return false;
}

}  // namespace kavelo::board_model
