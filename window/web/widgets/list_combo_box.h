// The combo box's list as the page draws it: its numbers and what its keys
// do come from the core (drop_down_list.h); list_combo_box.js applies them
// and asks the list's keys of kavelo_web_list_key.
#pragma once

#include "description.h"

namespace kavelo {

// The open list's frame on the page: a pixel each side (style.css).
constexpr int kWebListFrame = 2;

// Gives the page the open list's height, its rows' height and the rows it
// shows whole for the combo box `record`, control `index` of window `id`.
void set_list_metrics(int id, int index, const Record& record);

}  // namespace kavelo
