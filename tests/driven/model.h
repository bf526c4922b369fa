// What the main window must show after the user's actions, and how each
// handler changes it: the diagram, the chosen list row, the pin map and its
// lock, the code boxes, the engine's bits, the output box and the messages
// the action under way must show.
#pragma once

#include <string>
#include <vector>

#include "expectations.h"

namespace kavelo::storm {

struct Model {
    LitSegments lit{true, true, true, true, true, true, true, true};
    int selection = 8;
    PinTexts pins{"0", "1", "2", "3", "4", "5", "6", "7"};
    bool unlocked = false;
    Codes boxes;
    std::string cathode_bits;  // the engine's
    std::string anode_bits;
    std::string output = control("编辑框_常用").text;
    bool generated = false;
    // The messages the action under way must show, in order.
    std::vector<std::string> expected_boxes;

    // The pin check of every handler but unlock: false (and its message
    // expected) for an invalid map; a valid one locks the pin boxes.
    bool pin_map_passes();
    // A click that reached segment `pin` (-1: none).
    void toggled(int pin);
    // A choice of list row `row`.
    void chosen(int row);
    void unlock() { unlocked = true; }
    void confirm() { pin_map_passes(); }
    // True when a table was generated.
    bool generate();

  private:
    void show_codes();
};

}  // namespace kavelo::storm
