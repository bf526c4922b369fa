/*
 * Closes the window only when its record asks for it, nothing else takes the key and no shortcut
 * modifier is held.
 */
#include "escape_key.h"

namespace kavelo {

EscapeAnswer escape_pressed(const EscapePress& press) {
    const bool taken_elsewhere = press.box_up || press.list_open || press.system_loop;
    const bool shortcut = press.ctrl || press.alt || press.meta;
    if (!press.esc_closes || taken_elsewhere || shortcut) return EscapeAnswer::pass_on;
    return EscapeAnswer::close_window;
}

}  // namespace kavelo
