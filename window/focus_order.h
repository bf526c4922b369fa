// Which control Tab and Shift+Tab give the focus to, decided once for every
// back end: a back end delivers the key and moves the focus as told.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "description.h"

namespace kavelo {

// The controls that carry the focus flag, and the segment box as one stop
// (segment_box.h: its segment a stands for it, at the box's place), in
// reading order: by their top edge in the window's client area, then by their
// left edge, then in description order; the stops of a group box (the
// outermost, when nested) kept together where the group's first stop stands;
// the box is never first, the ring turned to start after it. A window that
// lists its groups (Record::tab_groups) has them gone through in that order,
// the controls of no listed group after them. For the main window: 共阴 and 共阴2,
// the list, 共阳 and 共阳2, the generate button, 修改, the pin boxes a to dp, 确认, the output box,
// the segments (top left, so back to 共阴). A back end asks next_tab_stop from tab_stop_of(the
// focused control), so that Tab leaves the box from any segment.
std::vector<std::size_t> tab_order(const WindowDescription& description);

// Every control (not the window) in the order a reader of the window takes
// them: by their top edge in the window's client area, then their left
// edge, then description order. What assistive technology lists, or reads
// out together, follows it.
std::vector<std::size_t> reading_order(const WindowDescription& description);

// The control that Tab (or Shift+Tab, `backwards`) moves the focus to from
// control `from`: the next one in `order`, round the end, that
// `can_take_focus` accepts (visible, enabled). From a control outside the
// order, Tab starts at the first and Shift+Tab at the last. std::nullopt
// when none can take it.
std::optional<std::size_t> next_tab_stop(const std::vector<std::size_t>& order, std::size_t from,
                                         bool backwards,
                                         const std::function<bool(std::size_t)>& can_take_focus);

// A Tab press as the back end saw it.
struct TabPress {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;  // the system key
};
enum class TabAnswer {
    pass_on,   // with Ctrl, Alt or the system key: a shortcut, not the window's
    forwards,  // Tab: the focus to next_tab_stop
    backwards  // Shift+Tab
};
TabAnswer tab_pressed(const TabPress& press);

// Whether the control that Tab gives the focus to has its text selected: a
// one-line edit box, as in a dialog (a multi-line box keeps its caret).
bool tab_selects_text(const Record& control);

// Where the focus goes when the control that has it, `had`, can no longer
// keep it (it or a container of it disabled or hidden): on to the next
// control of the order that can take it, as Tab would move it, so the keys
// still reach the window. nullopt when none can: the focus is then nowhere.
std::optional<std::size_t> focus_after_losing(
    std::size_t had, const std::vector<std::size_t>& order,
    const std::function<bool(std::size_t)>& can_take_focus);

}  // namespace kavelo
