// The event handlers of the main window. They keep no state: the controls are
// the model (the segment pictures are the diagram, the pin boxes the pin map
// and its lock, the list the last chosen character, the code boxes the last
// codes shown).
#pragma once

#include "segment_codes.h"
#include "window.h"

namespace kavelo {

// The handlers by the names the window description binds, working on `codes`,
// which must outlive the window.
HandlerTable main_window_handlers(SegmentCodes& codes);

// Clicked event of a segment button: swaps its picture, then shows the codes
// of the whole diagram.
void toggle_segment(Window& window, SegmentCodes& codes, const Text& button);
// Reads the diagram into a segment string and shows its codes.
void read_segment_buttons(Window& window, SegmentCodes& codes);
// List-item-selected event of the character list.
void show_character(Window& window, SegmentCodes& codes);
// Clicked event of the modify button: opens the pin boxes for editing.
void unlock_pin_map(Window& window);
// Clicked event of the confirm button: validates and locks the pin map.
void confirm_pin_map(Window& window);
// Created event of the main window: switches the XP look on.
void main_window_created();

}  // namespace kavelo
