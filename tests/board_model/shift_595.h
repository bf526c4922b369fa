// 74HC595 shift registers in a chain (SRCLR tied high, OE tied low): SER
// feeds the first, each one's QH' feeds the next one's SER. A rising edge of
// SRCLK shifts every register by one (QA takes SER, QB takes QA, ... the next
// register's QA takes this one's QH); a rising edge of RCLK copies each shift
// register to its outputs QA .. QH.
#pragma once

#include <cstddef>
#include <vector>

namespace kavelo::board_model {

class Shift595Chain {
  public:
    explicit Shift595Chain(std::size_t registers);

    // The three lines' levels after a write of the ports.
    void drive(bool ser, bool srclk, bool rclk);

    // The outputs QA (bit 0) .. QH (bit 7) of register k; register 0 is the
    // one whose SER is the processor's pin.
    unsigned outputs(std::size_t k) const { return outputs_.at(k); }

    // Whether SER changed in the same write as a rising SRCLK, or both
    // clocks rose together: the register's setup time is broken, and what it
    // takes is not defined.
    bool raced() const { return raced_; }

  private:
    std::vector<unsigned> shift_;
    std::vector<unsigned> outputs_;
    bool ser_ = true;
    bool srclk_ = true;
    bool rclk_ = true;
    bool raced_ = false;
};

}  // namespace kavelo::board_model
