/*
 * Starts each preset from a default BoardConfig and sets what tells that board apart. A field left
 * out keeps its default from board_config.h, so a change of default there rewires the presets that
 * lean on it.
 */
#include "board_presets.h"

namespace kavelo::board_model {

BoardConfig direct_preset() {
    BoardConfig b;
    b.wiring = Wiring::direct;
    b.common = Common::anode;
    b.digits = 4;
    b.digit_pins = {{2, 0}, {2, 1}, {2, 2}, {2, 3}};
    b.driver = DigitDriver::pnp;
    b.digit_order = {0, 1, 2, 3};
    return b;
}

BoardConfig decoder_preset() {
    BoardConfig b;
    b.wiring = Wiring::decoder;
    b.common = Common::cathode;
    b.digits = 8;
    b.digit_pins = {{2, 2}, {2, 3}, {2, 4}};
    // Digit d hangs on output 7 - d. The driver stays `wire`: with a common cathode, the low of
    // the selected output powers the digit.
    b.digit_order = {7, 6, 5, 4, 3, 2, 1, 0};
    return b;
}

BoardConfig two_latch_preset() {
    BoardConfig b;
    b.wiring = Wiring::two_latch;
    b.common = Common::cathode;
    b.digits = 6;
    b.digit_order = {0, 1, 2, 3, 4, 5};
    b.segment_le = {2, 6};
    b.digit_le = {2, 7};
    return b;
}

BoardConfig decoder_latch_preset() {
    BoardConfig b;
    b.wiring = Wiring::decoder_latch;
    b.common = Common::anode;
    b.digits = 8;
    // A first: P2.5 is the lowest address bit.
    b.digit_pins = {{2, 5}, {2, 6}, {2, 7}};
    b.driver = DigitDriver::npn;
    b.digit_order = {0, 1, 2, 3, 4, 5, 6, 7};
    return b;
}

BoardConfig shift595_preset() {
    BoardConfig b;
    b.wiring = Wiring::shift595;
    b.common = Common::anode;
    b.digits = 8;
    b.driver = DigitDriver::npn;
    b.digit_order = {0, 1, 2, 3, 4, 5, 6, 7};
    return b;
}

BoardConfig decoder_enable_preset() {
    BoardConfig b;
    b.wiring = Wiring::decoder_enable;
    b.common = Common::anode;
    b.digits = 6;
    b.digit_pins = {{2, 0}, {2, 1}, {2, 2}};
    // G2B is not listed, so it counts as tied low.
    b.enable_pins = {{2, 3}, {2, 4}};  // G1, G2A
    b.driver = DigitDriver::pnp;
    b.digit_order = {0, 1, 2, 3, 4, 5};
    return b;
}

}  // namespace kavelo::board_model
