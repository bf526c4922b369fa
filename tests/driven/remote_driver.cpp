#include "remote_driver.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "protocol.h"

namespace kavelo::storm {

RemoteDriver::RemoteDriver(std::istream& from_driver, std::ostream& to_driver)
    : in_(from_driver), out_(to_driver) {}

ObservedState RemoteDriver::exchange(const Action& action) {
    out_ << action_line(action) << '\n' << std::flush;
    std::string line;
    if (!std::getline(in_, line))
        throw std::runtime_error("the driver closed its output instead of answering " +
                                 action.describe());
    return parse_state(line);
}

void RemoteDriver::perform(const Action& action) { after_last_ = exchange(action); }

// The state the driver sent after the last action; each is handed out once,
// so that the message boxes it reports are counted once.
ObservedState RemoteDriver::observe() {
    if (!after_last_) return exchange(Action{});
    ObservedState state = std::move(*after_last_);
    after_last_.reset();
    return state;
}

void RemoteDriver::finish(bool passed) {
    out_ << R"({"do":"end","passed":)" << (passed ? "true" : "false") << "}\n" << std::flush;
}

}  // namespace kavelo::storm
