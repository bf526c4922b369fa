#pragma once

#include <array>
#include <optional>

#include "text.h"
#include "window_ops.h"

namespace kavelo {

// The engine's own state: the port bit strings of the last computation.
// One object lives for the whole program; program_exit releases it.
struct SegmentCodes {
    Text cathode_bits;
    Text anode_bits;

    void release();
};

// Common-cathode codes of 0-9, A, b, c, d, E, F (index 0 .. 15), segment a on bit 0.
extern const std::array<Text, 16> standard_codes;

// The port bit (0 .. 7) that each pin a .. dp drives, as the pin boxes name
// it; -1 for a pin text that names no port bit.
using PinMap = std::array<int, 8>;
PinMap read_pin_map(WindowOps& window);

// Validates the eight pin boxes; shows the first fault and returns false, or
// disables the boxes and returns true.
bool check_pin_map(WindowOps& window);
// check_pin_map that also returns the map it accepted, read in the same pass.
std::optional<PinMap> checked_pin_map(WindowOps& window);

// The segment string (dp .. a) of a code text such as "0x07": its two hex
// digits in radix 2, zero-filled to eight characters ("00000111").
Text segment_string_of(const Text& code_text);

// The mapping of compute_codes without the window: sets cathode_bits and
// anode_bits. A port bit that no pin names is left out of both.
void map_segments(const PinMap& pins, const Text& segments, SegmentCodes& codes);

// Maps a segment string (dp .. a) through the pin map. Writes the four code
// boxes only when `display` is 1. Call only after check_pin_map succeeded.
void compute_codes(WindowOps& window, SegmentCodes& codes, const Text& segments, int display);

}  // namespace kavelo
