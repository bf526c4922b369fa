/*
 * Keeps one box up and the rest in a first-in, first-out queue, with the focus saved by the ask()
 * that opened the run.
 */
#include "message_box_queue.h"

#include <algorithm>
#include <utility>

namespace kavelo {

bool MessageBoxQueue::ask(const MessageBoxRequest& box, const FocusHolder& focus) {
    if (up_) {
        waiting_.push_back(box);
        return false;
    }
    up_ = true;
    focus_ = focus;
    return true;
}

MessageBoxQueue::AfterClose MessageBoxQueue::closed() {
    if (!up_) return {};
    if (!waiting_.empty()) {
        MessageBoxRequest next = std::move(waiting_.front());
        waiting_.pop_front();
        // up_ stays true here: the next box takes over at once, and an ask() meanwhile still
        // queues.
        return {std::move(next), std::nullopt};
    }
    up_ = false;
    // Handing the focus out also clears it, so no window token outlives the run.
    return {std::nullopt, std::exchange(focus_, {})};
}

std::optional<std::size_t> focus_after_boxes(
    std::optional<std::size_t> had, const std::vector<std::size_t>& order,
    const std::function<bool(std::size_t)>& can_take_focus) {
    if (had && can_take_focus(*had)) return had;
    const auto first = std::find_if(order.begin(), order.end(), can_take_focus);
    if (first == order.end()) return std::nullopt;
    return *first;
}

}  // namespace kavelo
