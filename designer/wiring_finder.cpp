#include "wiring_finder.h"

#include "designer_arguments.h"

namespace kavelo::designer {

WiringFinder::WiringFinder(const DesignerOptions& options) : options_(options) {}

DesignerOptions WiringFinder::self_test_options() const {
    DesignerOptions test = options_;
    test.content = Content::kSelfTest;
    return test;
}

std::vector<std::string> WiringFinder::self_test_arguments() const {
    return generator_arguments(self_test_options());
}

unsigned WiringFinder::step() const { return static_cast<unsigned>(answers_.size()); }
unsigned WiringFinder::step_count() const { return 8 + options_.digits; }
bool WiringFinder::asks_segment() const { return !cancelled_ && step() < 8; }
bool WiringFinder::asks_digit() const { return !cancelled_ && step() >= 8 && !done(); }
bool WiringFinder::done() const { return !cancelled_ && step() == step_count(); }
bool WiringFinder::cancelled() const { return cancelled_; }
std::string WiringFinder::instruction() const { return {}; }
std::optional<std::string> WiringFinder::answer_segment(unsigned /*segment*/) { return {}; }
std::optional<std::string> WiringFinder::answer_digit(unsigned /*digit*/) { return {}; }
bool WiringFinder::back() { return false; }
void WiringFinder::cancel() { cancelled_ = true; }
std::string WiringFinder::pins() const { return {}; }
std::string WiringFinder::digit_order() const { return {}; }
DesignerOptions WiringFinder::result() const { return options_; }

}  // namespace kavelo::designer
