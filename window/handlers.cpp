/*
 * Turns the main window's events into reads and writes of its controls and runs of the code
 * routines. A segment click flips one picture and then reads the whole diagram back into a string
 * of 0s and 1s; choosing a character goes the other way, from a standard code to the pictures.
 * Both paths must pass check_pin_map, which also locks the pin boxes, before they call
 * compute_codes. The handler table ties names to these functions and lends them one shared
 * SegmentCodes by reference.
 */
#include "handlers.h"

#include "control_names.h"
#include "engine_routines.h"
#include "engine_window.h"
#include "segments.h"
#include "window_system.h"
#include "xp_look.h"

namespace kavelo {

void toggle_segment(Window& window, SegmentCodes& codes, const Text& button) {
    // The picture changes before the pin map is looked at, so the click
    // changes the diagram even when the map turns out to be invalid.
    set_segment_picture(window, button, !is_segment_lit(window, button));
    read_segment_buttons(window, codes);
}

void read_segment_buttons(Window& window, SegmentCodes& codes) {
    EngineWindow engine_window(window);
    if (!check_pin_map(engine_window)) return;
    Text segments;
    // The digits follow the order of segment_buttons(), the same order in which show_character
    // spreads a segment string over the pictures.
    for (const SegmentButton& segment : segment_buttons())
        segments += is_segment_lit(window, segment.name) ? '1' : '0';
    compute_codes(engine_window, codes, segments, 1);
}

void show_character(Window& window, SegmentCodes& codes) {
    EngineWindow engine_window(window);
    if (!check_pin_map(engine_window)) return;
    // Selection 0 becomes k = 1; a selection of -1 would give k = 0 and end in the fault below
    // instead of indexing the table.
    const int k = window.current_selection(Text(window_texts::kCharacterList)) + 1;
    if (k < 1 || k > static_cast<int>(standard_codes.size())) fatal_fault(9);
    const Text segments = segment_string_of(standard_codes[static_cast<std::size_t>(k - 1)]);
    // All eight pictures are written, also those that do not change.
    for (std::size_t p = 0; p < segment_buttons().size(); ++p)
        set_segment_picture(window, segment_buttons()[p].name, segments[p] != '0');
    compute_codes(engine_window, codes, segments, 1);
}

void unlock_pin_map(Window& window) {
    // Undoes the lock check_pin_map sets; the next successful check, even one started by a segment
    // click, locks the boxes again.
    for (int tag = 1; tag <= 8; ++tag) window.set_disabled(window.find_edit_box_by_tag(tag), false);
}

void confirm_pin_map(Window& window) {
    EngineWindow engine_window(window);
    // The result can be dropped: the message or the locking is done inside the check.
    check_pin_map(engine_window);
}

void main_window_created() { set_xp_look(1); }

HandlerTable main_window_handlers(SegmentCodes& codes) {
    return {
        {"main_window_created", [](Window&, const Text&) { main_window_created(); }},
        {"toggle_segment",
         [&codes](Window& w, const Text& sender) { toggle_segment(w, codes, sender); }},
        {"show_character", [&codes](Window& w, const Text&) { show_character(w, codes); }},
        {"unlock_pin_map", [](Window& w, const Text&) { unlock_pin_map(w); }},
        {"confirm_pin_map", [](Window& w, const Text&) { confirm_pin_map(w); }},
        {"generate_code_table",
         [&codes](Window& w, const Text&) {
             EngineWindow engine_window(w);
             generate_code_table(engine_window, codes);
         }},
    };
}

}  // namespace kavelo
