// A 74HC573 octal transparent latch (OE tied low): while LE is high the
// outputs Q follow the inputs D; when LE goes low they hold the last D.
#pragma once

namespace kavelo::board_model {

class Latch573 {
  public:
    void drive(bool le, unsigned d) {
        if (le) q_ = d & 0xFFU;
    }
    // Q0 .. Q7 as bits 0 .. 7. At power-up a latch holds any value; 0 here.
    unsigned q() const { return q_; }

  private:
    unsigned q_ = 0;
};

}  // namespace kavelo::board_model
