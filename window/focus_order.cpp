#include "focus_order.h"

#include <algorithm>
#include <map>

#include "segment_box.h"

namespace kavelo {
namespace {

struct Place {
    int top = 0;
    int left = 0;
};

// The pointer refers into `records` and lasts only while that vector is unchanged; it is null when
// no record has the name.
const Record* named(const std::vector<Record>& records, const Text& name) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&name](const Record& r) { return r.name == name; });
    return found == records.end() ? nullptr : &*found;
}

// A record's place in the window's client area: its own plus its
// containers'. A chain longer than the records (no description parses to
// one) stops there.
Place place_in_window(const std::vector<Record>& records, std::size_t index) {
    Place place{records[index].top, records[index].left};
    const Record* parent = named(records, records[index].parent);
    for (std::size_t depth = 0;
         parent != nullptr && parent->kind != ControlKind::window && depth < records.size();
         ++depth) {
        // A control at top 10 in a group box at top 50 ends up at 60.
        place.top += parent->top;
        place.left += parent->left;
        parent = named(records, parent->parent);
    }
    return place;
}

// Reading order: by top edge, then left edge, then the order given.
void sort_by_place(std::vector<std::size_t>& order, const std::vector<Place>& places) {
    std::stable_sort(order.begin(), order.end(), [&places](std::size_t a, std::size_t b) {
        if (places[a].top != places[b].top) return places[a].top < places[b].top;
        return places[a].left < places[b].left;
    });
}

// The outermost group box that holds record `index`, or `index` itself.
std::size_t outermost_group(const std::vector<Record>& records, std::size_t index) {
    std::size_t group = index;
    const Record* parent = named(records, records[index].parent);
    for (std::size_t depth = 0;
         parent != nullptr && parent->kind != ControlKind::window && depth < records.size();
         ++depth) {
        if (parent->kind == ControlKind::group_box)
            group = static_cast<std::size_t>(parent - records.data());
        parent = named(records, parent->parent);
    }
    return group;
}

}  // namespace

std::vector<std::size_t> tab_order(const WindowDescription& description) {
    std::map<std::size_t, std::size_t> group_first;  // a group's first stop
    std::vector<std::size_t> order;
    std::vector<Place> places(description.records.size());
    for (std::size_t i = 1; i < description.records.size(); ++i) {
        if (!description.records[i].has(flag_focus)) continue;
        order.push_back(i);
        places[i] = place_in_window(description.records, i);
    }
    // The drawn digit is one stop, at its box's place, entered at segment a.
    const auto box = segment_box(description);
    if (box) {
        order.push_back(box->segments[0]);
        places[box->segments[0]] = place_in_window(description.records, box->box);
    }
    sort_by_place(order, places);
    // A group box's stops stay together, the group read where its first stop
    // stands, so that a window of two columns of groups is gone through a
    // group at a time rather than a row of both columns at a time.
    std::vector<std::size_t> unit(description.records.size());
    for (const std::size_t i : order) {
        const std::size_t group = outermost_group(description.records, i);
        unit[i] = group;
        if (group != i && group_first.find(group) == group_first.end()) group_first[group] = i;
    }
    const auto unit_place = [&](std::size_t i) {
        const auto first = group_first.find(unit[i]);
        return first != group_first.end() ? places[first->second] : places[i];
    };
    // Groups the window names go first, in its order of work; the rest after
    // them in reading order.
    const std::vector<Text>& ranked = description.window().tab_groups;
    const auto rank = [&](std::size_t i) {
        const auto at = std::find(ranked.begin(), ranked.end(), description.records[unit[i]].name);
        return static_cast<std::size_t>(at - ranked.begin());
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        const Place pa = unit_place(a);
        const Place pb = unit_place(b);
        if (pa.top != pb.top) return pa.top < pb.top;
        if (pa.left != pb.left) return pa.left < pb.left;
        return unit[a] < unit[b];  // ties: sorted by place already
    });
    // The ring stays in reading order, but the digit does not start it: the
    // first stop, which Tab from nowhere and a lost focus go to, stays a
    // control the user types into or presses.
    if (order.size() > 1 && box && order.front() == box->segments[0])
        std::rotate(order.begin(), order.begin() + 1, order.end());
    return order;
}

std::vector<std::size_t> reading_order(const WindowDescription& description) {
    std::vector<std::size_t> order;
    std::vector<Place> places(description.records.size());
    for (std::size_t i = 1; i < description.records.size(); ++i) {
        order.push_back(i);
        places[i] = place_in_window(description.records, i);
    }
    sort_by_place(order, places);
    return order;
}

std::optional<std::size_t> next_tab_stop(const std::vector<std::size_t>& order, std::size_t from,
                                         bool backwards,
                                         const std::function<bool(std::size_t)>& can_take_focus) {
    const std::size_t n = order.size();
    if (n == 0) return std::nullopt;
    const auto at = std::find(order.begin(), order.end(), from);
    // Outside the order: one step from just past either end.
    std::size_t position =
        at != order.end() ? static_cast<std::size_t>(at - order.begin()) : (backwards ? 0 : n - 1);
    // When `from` is in the order, the n-th step lands on it again, so it is offered last and may
    // keep the focus.
    for (std::size_t step = 0; step < n; ++step) {
        // Adding n first keeps the unsigned value from wrapping below 0: with n = 4, backwards
        // from 0 gives 3.
        position = backwards ? (position + n - 1) % n : (position + 1) % n;
        if (can_take_focus(order[position])) return order[position];
    }
    return std::nullopt;
}

TabAnswer tab_pressed(const TabPress& press) {
    if (press.ctrl || press.alt || press.meta) return TabAnswer::pass_on;
    return press.shift ? TabAnswer::backwards : TabAnswer::forwards;
}

bool tab_selects_text(const Record& control) {
    return control.kind == ControlKind::edit_box && !control.multi_line;
}

std::optional<std::size_t> focus_after_losing(
    std::size_t had, const std::vector<std::size_t>& order,
    const std::function<bool(std::size_t)>& can_take_focus) {
    return next_tab_stop(order, had, false, can_take_focus);
}

}  // namespace kavelo
