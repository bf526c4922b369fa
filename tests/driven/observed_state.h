// What a back end reads from its window after an action: everything the
// storm's model predicts, and what the storm needs to aim its next input.
// The fields named for the main window's controls stay empty in another
// window, whose controls are reported by name. Texts are UTF-8.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layout.h"

namespace kavelo::storm {

struct SeenBox {
    std::string title;
    std::string text;
    int buttons = 1;  // how many push buttons the box offers
    friend bool operator==(const SeenBox&, const SeenBox&) = default;
};

// A row of the open list, shown whole, and its middle in the window's client
// coordinates.
struct ListRow {
    int row = 0;
    Point centre;
};

struct ObservedState {
    bool window_shown = true;
    // The character list: whether it is open, its highlighted row while it
    // is, the rows shown whole, and the current selection of the closed field.
    // In another window: the list of whichever combo box is open.
    bool list_open = false;
    int list_highlight = -1;
    std::vector<ListRow> list_rows;
    // While it is open: the height of field and list together, from the
    // field's top to the list's bottom; nullopt when closed or unknown.
    std::optional<int> list_height;
    int selection = -1;
    // The name of the control with the keyboard focus ("" none); nullopt when
    // the back end cannot tell.
    std::optional<std::string> focus;
    // The pin boxes 编辑框1 .. 编辑框8: texts and whether each is enabled.
    std::array<std::string, 8> pins;
    std::array<bool, 8> pins_enabled{};
    // 图形按钮1 .. 图形按钮8: '1' shows the lit image of its shape, '0' the
    // unlit one, '?' anything else.
    std::string segments;
    // 编辑框_共阴2, 编辑框_共阴, 编辑框_共阳2, 编辑框_共阳.
    std::array<std::string, 4> codes;
    std::string output;  // 编辑框_常用
    // The lines 编辑框_常用 shows, a line broken at the box's edge counting as
    // two; nullopt when the back end cannot tell.
    std::optional<int> output_lines;
    // The engine's cathode_bits and anode_bits, where the back end reaches them.
    std::optional<std::array<std::string, 2>> engine_bits;
    // Message boxes the back end answered itself (a desktop's modal boxes),
    // in order, since the last state it reported.
    std::vector<SeenBox> answered_boxes;
    // The message box showing now, waiting for the storm to answer it.
    std::optional<SeenBox> box;
    // In the answer to a probe: the colour of the window's pixel at its
    // point, as drawn on the screen; nullopt otherwise.
    std::optional<Rgb> pixel;
    // Every edit box's text and every combo box's current selection, by control name
    // (UTF-8), and each control's enabled state; empty when not reported.
    std::map<std::string, std::string> edit_texts;
    std::map<std::string, int> combo_selections;
    std::map<std::string, bool> enabled;
    // The text on the system clipboard (UTF-8), when the driver reads it.
    std::optional<std::string> clipboard;
};

}  // namespace kavelo::storm
