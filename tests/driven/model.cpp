#include "model.h"

#include <utility>

namespace kavelo::storm {

bool Model::pin_map_passes() {
    std::string fault = pin_map_fault(pins);
    if (!fault.empty()) {
        expected_boxes.push_back(std::move(fault));
        return false;
    }
    unlocked = false;
    return true;
}

void Model::show_codes() {
    boxes = codes_of(lit, pins);
    cathode_bits = boxes.cathode_bits;
    anode_bits = boxes.anode_bits;
}

void Model::toggled(int pin) {
    if (pin < 0) return;
    // The picture swaps before the pin map is checked.
    lit.at(static_cast<std::size_t>(pin)) = !lit.at(static_cast<std::size_t>(pin));
    if (pin_map_passes()) show_codes();
}

void Model::chosen(int row) {
    // The list shows the choice even when the pin check then refuses it.
    selection = row;
    if (!pin_map_passes()) return;
    lit = character_pattern(row);
    show_codes();
}

bool Model::generate() {
    if (!pin_map_passes()) return false;
    output = code_table_text(pins);
    // The engine's bits end as those of the last character, F; the code
    // boxes keep what they showed.
    const Codes f = codes_of(character_pattern(15), pins);
    cathode_bits = f.cathode_bits;
    anode_bits = f.anode_bits;
    generated = true;
    return true;
}

}  // namespace kavelo::storm
