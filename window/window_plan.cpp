/*
 * Checks a window description and turns it into a plan in which each container comes before what
 * it holds. Parent names are first resolved to indices; containers are then placed in repeated
 * passes, and the remaining controls after them. The first problem found sets `error` and ends the
 * planning without a result.
 */
#include "window_plan.h"

#include <algorithm>

#include "focus_order.h"
#include "segment_images.h"

namespace kavelo {
namespace {

// The index of the record named `name`, or records.size().
std::size_t index_named(const std::vector<Record>& records, const Text& name) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Record& r) { return r.name == name; });
    return static_cast<std::size_t>(found - records.begin());
}

}  // namespace

Size client_size(int outer_width, int outer_height) {
    // The border counts on both sides and the caption once; a frame smaller than these gives 0,
    // not a negative size.
    return {std::max(0, outer_width - 2 * frame_border),
            std::max(0, outer_height - caption_height - 2 * frame_border)};
}

std::optional<WindowPlan> plan_window(const WindowDescription& description, std::string& error) {
    const std::vector<Record>& records = description.records;
    if (records.empty() || records.front().kind != ControlKind::window) {
        error = "the description has no window record";
        return std::nullopt;
    }
    WindowPlan plan;
    plan.records = records;
    plan.client = client_size(records.front().width, records.front().height);
    plan.tab_order = tab_order(description);
    plan.reading_order = reading_order(description);
    plan.accessible = accessible_controls(description);
    plan.segment_box = segment_box(description);

    std::vector<std::size_t> parents(records.size(), 0);
    for (std::size_t i = 1; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.kind == ControlKind::window) {
            error = r.name + ": a second window";
            return std::nullopt;
        }
        parents[i] = index_named(records, r.parent);
        // Rejects an unknown parent, a control that is its own parent, and a parent that cannot
        // hold controls. The range test must come first, since index_named returns records.size()
        // for an unknown name.
        if (parents[i] >= records.size() || parents[i] == i ||
            !is_container(records[parents[i]].kind)) {
            error = r.name + ": its parent cannot be built";
            return std::nullopt;
        }
    }

    std::vector<bool> placed(records.size(), false);
    // The window counts as placed from the start, which lets its direct children go in the first
    // pass.
    placed[0] = true;
    const auto place = [&](std::size_t i) {
        placed[i] = true;
        PlannedControl control{i, parents[i], {}};
        if (records[i].kind == ControlKind::picture_button) {
            const auto image = segment_image_named(records[i].picture);
            if (image.empty()) {
                error = records[i].name + ": unknown picture \"" + records[i].picture + "\"";
                return false;
            }
            control.picture.assign(image.begin(), image.end());
        }
        plan.controls.push_back(std::move(control));
        return true;
    };
    // Containers first, each once its own parent is there, then the rest.
    for (bool progress = true; progress;) {
        progress = false;
        // If record 1 sits in container 2 and 2 in the window, the first pass skips 1 and places
        // 2, the second places 1, and a third finds nothing and ends the loop. Two containers
        // naming each other as parent are never placed.
        for (std::size_t i = 1; i < records.size(); ++i) {
            if (placed[i] || !is_container(records[i].kind) || !placed[parents[i]]) continue;
            if (!place(i)) return std::nullopt;
            progress = true;
        }
    }
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (placed[i]) continue;
        // A container left over sits in a loop of containers.
        if (is_container(records[i].kind)) {
            error = records[i].name + ": its parent cannot be built";
            return std::nullopt;
        }
        if (!place(i)) return std::nullopt;
    }
    return plan;
}

std::string creation_failure(const WindowPlan& plan, std::size_t index) {
    // An index outside the records has no name to report, so the message speaks of the window
    // alone.
    if (index >= plan.records.size()) return "the window cannot be created";
    return plan.records[index].name +
           (index == 0 ? ": the window cannot be created" : ": the control cannot be created");
}

}  // namespace kavelo
