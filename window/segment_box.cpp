/*
 * Recognises a group of picture buttons inside a shape box as one segmented control, and works out
 * its keyboard handling and focus outline. segment_box() turns names into positions in
 * description.records, and the other functions work on those positions, so a SegmentBox holds good
 * only while the records keep their order. Key presses are answered with an action for the caller
 * to carry out; nothing is changed here.
 */
#include "segment_box.h"

#include <algorithm>

#include "control_names.h"

namespace kavelo {
namespace {

// If names repeat, the first record wins.
std::optional<std::size_t> index_named(const WindowDescription& description,
                                       std::string_view name) {
    const auto& records = description.records;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Record& r) { return r.name == name; });
    if (found == records.end()) return std::nullopt;
    return static_cast<std::size_t>(found - records.begin());
}

}  // namespace

// Gives the place within the group, not in the records: if segments starts 4, 7, then control 7 is
// at 1.
std::optional<std::size_t> SegmentBox::position(std::size_t control) const {
    const auto found = std::find(segments.begin(), segments.end(), control);
    if (found == segments.end()) return std::nullopt;
    return static_cast<std::size_t>(found - segments.begin());
}

// All or nothing: one missing button, wrong kind or differing parent gives nullopt.
std::optional<SegmentBox> segment_box(const WindowDescription& description) {
    SegmentBox box;
    for (std::size_t i = 0; i < box.segments.size(); ++i) {
        const auto index = index_named(description, window_texts::kSegmentButtonNames.at(i));
        if (!index || description.records[*index].kind != ControlKind::picture_button)
            return std::nullopt;
        box.segments.at(i) = *index;
    }
    const auto holder = index_named(description, description.records[box.segments[0]].parent);
    if (!holder || description.records[*holder].kind != ControlKind::shape_box) return std::nullopt;
    box.box = *holder;
    for (const std::size_t s : box.segments)
        if (description.records[s].parent != description.records[box.box].name) return std::nullopt;
    return box;
}

// The whole group shares its first segment as tab stop; other controls are their own.
std::size_t tab_stop_of(const std::optional<SegmentBox>& box, std::size_t control) {
    return box && box->position(control) ? box->segments[0] : control;
}

SegmentKeyAnswer segment_key_pressed(const SegmentBox& box, std::size_t segment,
                                     const SegmentKeyPress& press) {
    const auto at = box.position(segment);
    // Ctrl, Alt and Meta combinations get the default answer; Shift is not tested.
    if (!at || press.ctrl || press.alt || press.meta) return {};
    const std::size_t n = box.segments.size();
    const auto move = [&box](std::size_t to) {
        return SegmentKeyAnswer{SegmentKeyAnswer::Action::move, box.segments.at(to)};
    };
    switch (press.key) {
        case SegmentKey::right:
        case SegmentKey::down:
            return move((*at + 1) % n);
        case SegmentKey::left:
        case SegmentKey::up:
            // Adding n first keeps the unsigned value from going below zero: with four segments,
            // left from 0 gives (0 + 4 - 1) % 4 = 3.
            return move((*at + n - 1) % n);
        case SegmentKey::home:
            return move(0);
        case SegmentKey::end:
            return move(n - 1);
        case SegmentKey::space:
            // One toggle a press: a held Space does not flicker the segment.
            return {
                press.repeat ? SegmentKeyAnswer::Action::keep : SegmentKeyAnswer::Action::toggle,
                segment};
        case SegmentKey::other:
            break;
    }
    return {};
}

xp::PixelRect segment_focus_rect(const WindowDescription& description, std::size_t segment) {
    const Record& s = description.records.at(segment);
    const auto holder = index_named(description, s.parent);
    // One pixel larger on each side, then clipped to the holder: a 40 by 20 segment at (0, 0) in a
    // box 20 high gives {0, 0, 41, 20}.
    xp::PixelRect r{s.left - 1, s.top - 1, s.left + s.width + 1, s.top + s.height + 1};
    if (!holder) return r;
    const Record& box = description.records[*holder];
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, box.width),
            std::min(r.bottom, box.height)};
}

}  // namespace kavelo
