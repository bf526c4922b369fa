// The drawn digit as the keyboard reaches it, decided once for every back
// end: the segment buttons of one shape box are a single Tab stop, where the
// arrow keys move among the segments and Space toggles the one with the
// focus, as a click on it would. A mouse user sees nothing of this but the
// dotted focus mark once the keyboard has brought the focus there.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "description.h"
#include "xp_look/xp_canvas.h"

namespace kavelo {

struct SegmentBox {
    std::size_t box = 0;                    // the shape box that holds them
    std::array<std::size_t, 8> segments{};  // the buttons of segments a .. dp

    // The segment's place in segments, or nullopt for another control.
    [[nodiscard]] std::optional<std::size_t> position(std::size_t control) const;
};

// The window's segment box: the eight segment buttons (control_names.h),
// when all stand in one shape box; nullopt otherwise.
std::optional<SegmentBox> segment_box(const WindowDescription& description);

// The control that stands for `control` in the Tab order: segment a for every
// segment, so that Tab leaves the box from whichever segment has the focus.
std::size_t tab_stop_of(const std::optional<SegmentBox>& box, std::size_t control);

// A key pressed on a segment with the focus, as the back end saw it.
enum class SegmentKey { left, right, up, down, home, end, space, other };
struct SegmentKeyPress {
    SegmentKey key = SegmentKey::other;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool repeat = false;  // the key held down, repeating
};

struct SegmentKeyAnswer {
    enum class Action {
        pass_on,  // not the box's key
        move,     // the focus to `to`
        toggle,   // raise the segment's click event
        keep,     // the box's key, with nothing to do: a held Space toggles once
    };
    Action action = Action::pass_on;
    std::size_t to = 0;
};

// The arrows walk the segments in the order of their letters, clockwise round
// the digit from the top bar, then the middle bar and the point: Right and
// Down on, Left and Up back, round the ends; Home and End go to a and dp.
SegmentKeyAnswer segment_key_pressed(const SegmentBox& box, std::size_t segment,
                                     const SegmentKeyPress& press);

// The dotted focus mark of a focused segment (xp::dotted_rect, in black as
// the XP look draws it on white), in the shape box's own pixels: one pixel
// round the segment's rectangle, inside the box.
xp::PixelRect segment_focus_rect(const WindowDescription& description, std::size_t segment);
inline constexpr Rgb kSegmentFocusColour{0, 0, 0};

}  // namespace kavelo
