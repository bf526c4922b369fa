// A driver in another process, reached over JSON lines: each action goes out
// as one line, and the line that comes back is the state after it.
#pragma once

#include <iosfwd>
#include <optional>

#include "driver.h"

namespace kavelo::storm {

class RemoteDriver : public Driver {
  public:
    RemoteDriver(std::istream& from_driver, std::ostream& to_driver);

    void perform(const Action& action) override;
    ObservedState observe() override;

    // Tells the driver that the storm is over; it answers nothing.
    void finish(bool passed);

  private:
    ObservedState exchange(const Action& action);

    std::istream& in_;
    std::ostream& out_;
    std::optional<ObservedState> after_last_;  // the answer to the last action, not yet read
};

}  // namespace kavelo::storm
