// The engine's routines as the window runs them: they read the pin boxes,
// have the engine compute, and write its results into the boxes or show its
// message. Toolkit-free: they reach the window only through WindowOps.
#pragma once

#include <optional>

#include "segment_codes.h"
#include "window_ops.h"

namespace kavelo {

// The texts of the pin boxes with tags 1 .. 8, each looked up by its tag.
PinTexts read_pin_texts(WindowOps& window);

// Validates the eight pin boxes; shows the first fault and returns false, or
// disables the boxes (tags 1 .. 8 in order) and returns true.
bool check_pin_map(WindowOps& window);
// check_pin_map that also returns the map it accepted, read in the same pass.
std::optional<PinMap> checked_pin_map(WindowOps& window);

// Maps a segment string (dp .. a) through the pin boxes' map into `codes`.
// Writes the four code boxes only when `display` is 1. Call only after
// check_pin_map succeeded.
void compute_codes(WindowOps& window, SegmentCodes& codes, const Text& segments, int display);

// Validates the pin map, then replaces the output box's text with the
// duan_yin array and appends the duan_yang array.
void generate_code_table(WindowOps& window, SegmentCodes& codes);

}  // namespace kavelo
