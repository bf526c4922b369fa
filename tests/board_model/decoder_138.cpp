/*
 * Works out a 74HC138's outputs from its pin levels.
 */
#include "decoder_138.h"

namespace kavelo::board_model {

unsigned decoder_138(const Decoder138Inputs& in) {
    const bool enabled = in.g1 && !in.g2a && !in.g2b;
    if (!enabled) return 0xFF;
    const unsigned y = (in.a ? 1U : 0U) | (in.b ? 2U : 0U) | (in.c ? 4U : 0U);
    // With A and C high, y is 5 and the result 0xDF.
    return 0xFFU & ~(1U << y);
}

}  // namespace kavelo::board_model
