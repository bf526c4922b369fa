// The guided search for an unknown board's wiring: the self-test program
// lights each port bit of the segments in turn (bit 0 to 7) and then each
// select line (0 to N - 1); the user says at each step what lit, and the
// answers give --pins and --digit-order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "designer_options.h"

namespace kavelo::designer {

class WiringFinder {
  public:
    // Starts the flow for the board of `options`, which it keeps to give back
    // with the wiring found.
    explicit WiringFinder(const DesignerOptions& options);

    // The self-test program's options and kavelo-gen arguments.
    DesignerOptions self_test_options() const;
    std::vector<std::string> self_test_arguments() const;

    unsigned step() const;        // 0 .. step_count(); step_count() when done
    unsigned step_count() const;  // 8 segment steps, then one a digit
    bool asks_segment() const;    // the step at hand asks for a segment
    bool asks_digit() const;      // ... or for a digit
    bool done() const;
    bool cancelled() const;

    // What the 向导 box says (GBK): the step's question, or the result.
    std::string instruction() const;

    // The answer of the step at hand: a segment 0 (a) .. 7 (dp), or a digit
    // 1 .. N as seen. nullopt when taken (the next step follows), else why
    // not (GBK): given already, out of range, or not asked now.
    std::optional<std::string> answer_segment(unsigned segment);
    std::optional<std::string> answer_digit(unsigned digit);

    // One step back, forgetting its answer; false at the first step.
    bool back();
    void cancel();

    // When done: --pins and --digit-order the answers mean, and the options
    // started with, both put in. "" (or the options as they were) before.
    std::string pins() const;
    std::string digit_order() const;
    DesignerOptions result() const;

  private:
    DesignerOptions options_;
    // The answer at each step: a segment for bits 0 .. 7, a digit (0-based)
    // for each line.
    std::vector<unsigned> answers_;
    bool cancelled_ = false;
};

}  // namespace kavelo::designer
