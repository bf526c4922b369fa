// The point of a segment byte in the board's polarity: a routine lights it
// with OR where a segment lights at 1 (common cathode) and with AND where it
// lights at 0 (common anode), and darkens it the other way round.
#pragma once

#include "buffer_routines.h"

namespace kavelo::board {

// One change of the point bit: OR with `operand`, or AND with it.
struct PointChange {
    bool with_or = true;
    unsigned operand = 0;
};

inline PointChange lighting_point(const BufferRoutinesPlan& plan) {
    if (plan.lit_high) return {true, plan.dp_mask & 0xFFU};
    return {false, ~plan.dp_mask & 0xFFU};
}

inline PointChange darkening_point(const BufferRoutinesPlan& plan) {
    if (plan.lit_high) return {false, ~plan.dp_mask & 0xFFU};
    return {true, plan.dp_mask & 0xFFU};
}

// `byte` with its point lit.
inline unsigned with_point(const BufferRoutinesPlan& plan, unsigned byte) {
    const PointChange change = lighting_point(plan);
    return (change.with_or ? byte | change.operand : byte & change.operand) & 0xFFU;
}

}  // namespace kavelo::board
