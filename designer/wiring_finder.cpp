#include "wiring_finder.h"

#include <algorithm>
#include <array>

#include "designer_arguments.h"
#include "designer_texts.h"

namespace kavelo::designer {
namespace {

// The self-test lights the segment port's bits 0 .. 7 first.
constexpr unsigned kSegmentSteps = 8;

unsigned digit_count(const DesignerOptions& options) {
    return std::clamp(options.digits, 1U, board::kMostDigits);
}

// The segment of a turned or mirrored display that sits where `seen` is seen.
unsigned physical_segment(unsigned seen, const DesignerOptions& options) {
    const unsigned code = board::turned_code(1U << seen, options.flip, options.mirror);
    unsigned segment = 0;
    while ((code >> segment) != 1U) ++segment;
    return segment;
}

std::string step_text(unsigned step, std::string_view question) {
    return std::string(texts::kStepHead) + std::to_string(step + 1) + std::string(question);
}

}  // namespace

WiringFinder::WiringFinder(const DesignerOptions& options) : options_(options) {}

DesignerOptions WiringFinder::self_test_options() const {
    DesignerOptions test = options_;
    test.content = Content::kSelfTest;
    // The self-test is a C program, for the compiler of the assembler chosen.
    if (test.language == CodeLanguage::kA51) test.language = CodeLanguage::kKeilC;
    if (test.language == CodeLanguage::kSdas) test.language = CodeLanguage::kSdccC;
    test.file = "main.c";
    return test;
}

std::vector<std::string> WiringFinder::self_test_arguments() const {
    return generator_arguments(self_test_options());
}

unsigned WiringFinder::step() const { return static_cast<unsigned>(answers_.size()); }

unsigned WiringFinder::step_count() const { return kSegmentSteps + digit_count(options_); }

bool WiringFinder::asks_segment() const { return !cancelled_ && step() < kSegmentSteps; }

bool WiringFinder::asks_digit() const {
    return !cancelled_ && step() >= kSegmentSteps && step() < step_count();
}

bool WiringFinder::done() const { return !cancelled_ && step() == step_count(); }

bool WiringFinder::cancelled() const { return cancelled_; }

std::string WiringFinder::instruction() const {
    if (cancelled_) return std::string(texts::kCancelled);
    if (asks_segment()) return step_text(step(), texts::kSegmentQuestion);
    if (asks_digit()) return step_text(step(), texts::kDigitQuestion);
    return std::string(texts::kFound) + pins() + std::string(texts::kFoundOrder) + digit_order() +
           std::string(texts::kFoundTail);
}

std::optional<std::string> WiringFinder::answer_segment(unsigned segment) {
    if (!asks_segment() || segment >= kSegmentSteps) return std::string(texts::kNotAsked);
    if (std::find(answers_.begin(), answers_.end(), segment) != answers_.end()) {
        return std::string(texts::kSegmentGiven);
    }
    answers_.push_back(segment);
    return std::nullopt;
}

std::optional<std::string> WiringFinder::answer_digit(unsigned digit) {
    if (!asks_digit()) return std::string(texts::kNotAsked);
    if (digit < 1 || digit > digit_count(options_)) return std::string(texts::kNoSuchDigit);
    const auto lines = answers_.begin() + kSegmentSteps;
    if (std::find(lines, answers_.end(), digit - 1) != answers_.end()) {
        return std::string(texts::kDigitGiven);
    }
    answers_.push_back(digit - 1);
    return std::nullopt;
}

bool WiringFinder::back() {
    if (cancelled_ || answers_.empty()) return false;
    answers_.pop_back();
    return true;
}

void WiringFinder::cancel() { cancelled_ = true; }

// Segment s lit at bit i: --pins holds, for a .. dp, the bit of each; a
// turned display shows its segments elsewhere, so each answer is taken back
// to the segment that sits there.
std::string WiringFinder::pins() const {
    if (!done()) return {};
    std::array<unsigned, kSegmentSteps> bits{};
    for (unsigned bit = 0; bit < kSegmentSteps; ++bit) {
        bits.at(physical_segment(answers_[bit], options_)) = bit;
    }
    return digit_list({bits.begin(), bits.end()});
}

// Digit d (as seen) lit at line L: --digit-order holds, for digits 1 .. N,
// the line of each; a turned or mirrored board takes that order from the
// right (board::select_lines).
std::string WiringFinder::digit_order() const {
    if (!done()) return {};
    const unsigned digits = digit_count(options_);
    const bool reversed = options_.flip != options_.mirror;
    std::vector<unsigned> order(digits);
    for (unsigned line = 0; line < digits; ++line) {
        const unsigned seen = answers_[kSegmentSteps + line];
        order.at(reversed ? digits - 1 - seen : seen) = line;
    }
    return digit_list(order);
}

DesignerOptions WiringFinder::result() const {
    if (!done()) return options_;
    DesignerOptions found = options_;
    found.digits = digit_count(options_);
    found.pins = pins();
    found.digit_order = digit_order();
    return found;
}

}  // namespace kavelo::designer
