// The boards of kavelo-gen's --board presets, wired as their descriptions
// say: the model of each, to prove the module written for it.
#pragma once

#include "board_config.h"

namespace kavelo::board_model {

// Common anode, 4 digits, segments P0, digits P2.0 .. P2.3 through PNP
// transistors (on at low).
BoardConfig direct_preset();
// Common cathode, 8 digits, segments P0 through a 74HC245, a 74HC138 on
// P2.2, P2.3, P2.4 with digit 1 (the leftmost) on Y7.
BoardConfig decoder_preset();
// Common cathode, 6 digits, two 74HC573 on the bus P0: the segment latch's
// LE on P2.6, the digit latch's on P2.7, a digit lit with its line low.
BoardConfig two_latch_preset();
// Common anode, 8 digits, latches on the bus P0 opened by a 74HC138 on
// P2.5, P2.6, P2.7 (Y7 segments, Y6 digits, resting on Y0), a digit lit
// with its latch bit high.
BoardConfig decoder_latch_preset();
// Common anode, 8 digits, two 74HC595 on P1.0 (SER), P1.1 (SRCLK), P1.2
// (RCLK), the segment byte shifted first, a digit lit with its bit high.
BoardConfig shift595_preset();
// Common anode, 6 digits, segments P0, a 74HC138 on P2.0, P2.1, P2.2 with
// G1 on P2.3 and G2A on P2.4, PNP transistors to the commons.
BoardConfig decoder_enable_preset();

}  // namespace kavelo::board_model
