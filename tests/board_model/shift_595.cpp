/*
 * Finds clock edges by comparing each level with the one kept from the previous drive call, so
 * writes must arrive in order.
 */
#include "shift_595.h"

namespace kavelo::board_model {

Shift595Chain::Shift595Chain(std::size_t registers)
    : shift_(registers, 0), outputs_(registers, 0) {}

void Shift595Chain::drive(bool ser, bool srclk, bool rclk) {
    const bool shift_edge = srclk && !srclk_;
    const bool latch_edge = rclk && !rclk_;
    if (shift_edge && (ser != ser_ || latch_edge)) raced_ = true;
    if (shift_edge) {
        unsigned carry = ser ? 1U : 0U;
        for (auto& bits : shift_) {
            // Saved before the shift overwrites it: 0x80 here carries 1 into the next register.
            const unsigned qh = (bits >> 7) & 1U;
            bits = ((bits << 1) | carry) & 0xFFU;
            carry = qh;
        }
    }
    if (latch_edge) outputs_ = shift_;
    ser_ = ser;
    srclk_ = srclk;
    rclk_ = rclk;
}

}  // namespace kavelo::board_model
