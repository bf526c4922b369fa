// What assistive technology is told about each control: its role and its
// Chinese name, decided here once from the description so that every back
// end only applies them. Names are GBK.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "description.h"
#include "segment_images.h"

namespace kavelo {

enum class AccessibleRole {
    none,  // not operated by the user: labels, frames, the window's client area
    push_button,
    toggle_button,
    text_box,
    combo_box,
};

struct AccessibleControl {
    AccessibleRole role = AccessibleRole::none;
    Text name;
    // Toggle buttons: the shape whose lit picture means pressed.
    std::optional<SegmentShape> toggle_shape;
    // The label beside it that names it (its record's index), 0 for none: a
    // platform that names a control by its label (a combo box over AT-SPI)
    // ties the two.
    std::size_t labelled_by = 0;
    // Told to assistive technology as read-only, not unavailable, while the
    // core disables it: the pin boxes, locked, still show the wiring, which a
    // screen reader's review must read out with their values. Their look and
    // the Tab order (which skips them while locked) stay as they are.
    bool read_only_while_disabled = false;
};

// One entry per record of the description, in record order (the window's own
// record gets role none).
std::vector<AccessibleControl> accessible_controls(const WindowDescription& description);

// Whether a toggle button showing `picture` is pressed (lit); false for any
// other control.
bool accessible_pressed(const AccessibleControl& control, std::span<const std::uint8_t> picture);

// The window's close button.
Text accessible_close_name();

}  // namespace kavelo
