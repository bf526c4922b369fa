#include "accessible_names.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "control_names.h"

namespace kavelo {
namespace {

// The segment letters in the order of 图形按钮1 .. 图形按钮8 and of the pin
// boxes' tags 1 .. 8.
constexpr std::array<std::string_view, 8> kSegmentLetters = {"a", "b", "c", "d",
                                                             "e", "f", "g", "dp"};

constexpr std::string_view kFullWidthColon = "\xa3\xba";  // ：

// A label's text as a name: without its colon and the spaces around it.
Text label_name(Text text) {
    const auto trim = [&text] {
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
        std::size_t start = 0;
        while (start < text.size() && text[start] == ' ') ++start;
        text.erase(0, start);
    };
    trim();
    if (text.ends_with(':')) text.pop_back();
    if (text.ends_with(kFullWidthColon)) text.resize(text.size() - kFullWidthColon.size());
    trim();
    return text;
}

bool same_row(const Record& a, const Record& b) {
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

// The label that names `control`: the nearest one to its left on its row in
// the same container, as a reader of the window pairs them.
const Record* row_label(const WindowDescription& description, const Record& control) {
    const Record* best = nullptr;
    for (const Record& r : description.records) {
        if (r.kind != ControlKind::label || r.parent != control.parent) continue;
        if (r.left >= control.left || !same_row(r, control)) continue;
        if (best == nullptr || r.left > best->left) best = &r;
    }
    return best;
}

// The code boxes sharing `label`: the edit boxes on its row to its right,
// counted from the left.
std::size_t position_after_label(const WindowDescription& description, const Record& label,
                                 const Record& control) {
    std::size_t before = 0;
    for (const Record& r : description.records)
        if (r.kind == ControlKind::edit_box && r.parent == control.parent && &r != &control &&
            row_label(description, r) == &label && r.left < control.left)
            ++before;
    return before;
}

// Whether another edit box is named by the same label (the code area's two).
bool shares_label(const WindowDescription& description, const Record& label,
                  const Record& control) {
    for (const Record& r : description.records)
        if (r.kind == ControlKind::edit_box && r.parent == control.parent && &r != &control &&
            row_label(description, r) == &label)
            return true;
    return false;
}

Text join(const Text& head, std::string_view tail) {
    if (head.empty()) return Text(tail);
    return head + " " + Text(tail);
}

AccessibleControl edit_box(const WindowDescription& description, const Record& r) {
    AccessibleControl a{AccessibleRole::text_box, {}, {}};
    const Record* label = row_label(description, r);
    const Text head = label != nullptr ? label_name(label->text) : Text();
    if (!r.tag.empty()) {
        // A pin box: its tag is the number of its segment.
        const std::size_t n = r.tag.size() == 1 && r.tag[0] >= '1' && r.tag[0] <= '8'
                                  ? static_cast<std::size_t>(r.tag[0] - '1')
                                  : kSegmentLetters.size();
        a.name = n < kSegmentLetters.size() ? join(head, kSegmentLetters.at(n)) : head;
        a.read_only_while_disabled = true;
    } else if (label != nullptr && !r.multi_line && shares_label(description, *label, r)) {
        const std::size_t position = position_after_label(description, *label, r);
        a.name = position == 0   ? join(head, window_texts::kCodeText)
                 : position == 1 ? join(head, window_texts::kPortBits)
                                 : head;
    } else {
        // The output box has no label: it is named for what it holds.
        a.name = head.empty() && r.multi_line ? Text(window_texts::kCodeTable) : head;
    }
    return a;
}

AccessibleControl picture_button(const Record& r) {
    for (std::size_t i = 0; i < window_texts::kSegmentButtonNames.size(); ++i)
        if (r.name == window_texts::kSegmentButtonNames.at(i)) {
            // Buttons 1 .. 8 are segments a .. dp; their shapes as the diagram draws them.
            constexpr std::array<SegmentShape, 8> shapes = {
                SegmentShape::hbar, SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar,
                SegmentShape::vbar, SegmentShape::vbar, SegmentShape::hbar, SegmentShape::dot};
            return {AccessibleRole::toggle_button,
                    join(Text(window_texts::kSegment), kSegmentLetters.at(i)), shapes.at(i)};
        }
    // A picture without event (a preview) is no button: only its text names it.
    if (r.events.empty()) return {AccessibleRole::none, r.text, {}};
    return {AccessibleRole::push_button, r.text, {}};
}

}  // namespace

std::vector<AccessibleControl> accessible_controls(const WindowDescription& description) {
    std::vector<AccessibleControl> all;
    all.reserve(description.records.size());
    for (const Record& r : description.records) {
        switch (r.kind) {
            case ControlKind::button:
                all.push_back({AccessibleRole::push_button, label_name(r.text), {}});
                break;
            case ControlKind::edit_box:
                all.push_back(edit_box(description, r));
                break;
            case ControlKind::combo_box: {
                const Record* label = row_label(description, r);
                all.push_back({AccessibleRole::combo_box,
                               label != nullptr ? label_name(label->text) : Text(),
                               {},
                               label != nullptr
                                   ? static_cast<std::size_t>(label - description.records.data())
                                   : 0});
                break;
            }
            case ControlKind::picture_button:
                all.push_back(picture_button(r));
                break;
            default:
                all.push_back({});
                break;
        }
    }
    return all;
}

bool accessible_pressed(const AccessibleControl& control, std::span<const std::uint8_t> picture) {
    return control.toggle_shape.has_value() && is_lit_image(picture, *control.toggle_shape);
}

Text accessible_close_name() { return Text(window_texts::kClose); }

}  // namespace kavelo
