#pragma once

#include "segment_codes.h"

namespace kavelo {

// The generated C51 table in the two pieces the output box receives: the
// duan_yin array with its comment line, which replaces the box's text, and
// the gap and the duan_yang array with its comment line, appended after it.
struct CodeTable {
    Text cathode_part;
    Text anode_part;
};

// The table for a valid pin map. Leaves the bits of the last entry, F, in
// `codes`, as mapping each entry in turn does.
CodeTable code_table(const PinMap& pins, SegmentCodes& codes);

}  // namespace kavelo
