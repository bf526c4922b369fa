// The program's message boxes, decided once for every back end: one is up at
// a time and the others wait, in the order they were asked for; when the last
// one closes, the focus goes back to the control that had it when the first
// opened. A back end shows the box it is given and reports its closing.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "text.h"

namespace kavelo {

struct MessageBoxRequest {
    Text text;
    Text title;

    bool operator==(const MessageBoxRequest&) const = default;
};

// Where the focus was when the first box of a run opened: a window's token
// (the core's Window) and the control, if one of its controls had it.
struct FocusHolder {
    const void* window = nullptr;
    std::optional<std::size_t> control;

    bool operator==(const FocusHolder&) const = default;
};

class MessageBoxQueue {
  public:
    // Asks for `box`. True: show it now, none is up. False: it waits behind
    // the one that is up. `focus` counts only for the first box of a run.
    [[nodiscard]] bool ask(const MessageBoxRequest& box, const FocusHolder& focus);

    // What follows the closing of the box that was up.
    struct AfterClose {
        std::optional<MessageBoxRequest> next;  // the box to show now
        std::optional<FocusHolder> focus;       // once none waits: where the focus goes back
    };
    // The box that was up has been closed. Without a box up, nothing follows.
    AfterClose closed();

    [[nodiscard]] bool box_up() const { return up_; }

  private:
    bool up_ = false;
    std::deque<MessageBoxRequest> waiting_;
    FocusHolder focus_;
};

// The control to give the focus back to once the last box has closed: the
// one that had it, if it can still take it; otherwise the first in `order`
// that can; nullopt when none can.
std::optional<std::size_t> focus_after_boxes(
    std::optional<std::size_t> had, const std::vector<std::size_t>& order,
    const std::function<bool(std::size_t)>& can_take_focus);

}  // namespace kavelo
