// The storm: a seeded random user working the real main window, and a model
// of what the window must then show, checked after every action.
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "expectations.h"
#include "message_box_answerer.h"
#include "segment_codes.h"
#include "segment_pixels.h"
#include "user.h"

namespace kavelo {
class Window;
}

namespace kavelo::storm {

using test::MessageBoxAnswerer;

// What the window must show: the diagram, the chosen list row, the pin map
// and its lock, the code boxes, the engine's bits and the output box.
struct Model {
    LitSegments lit{true, true, true, true, true, true, true, true};
    int selection = 8;
    PinTexts pins{"0", "1", "2", "3", "4", "5", "6", "7"};
    bool unlocked = false;
    Codes boxes;
    std::string cathode_bits;
    std::string anode_bits;
    std::string output;  // GBK
    bool generated = false;
};

// The segment button and the pin box of display pin `pin` (0 = a .. 7 = dp),
// by their UTF-8 names.
std::string segment_name(std::size_t pin);
std::string pin_box_name(std::size_t pin);

// How the user changes the text of an open pin box.
enum class Edit { replace_typed, append_typed, pasted, committed, backspace, cleared };

class Storm {
  public:
    Storm(Window& window, SegmentCodes& codes, std::uint64_t seed);

    // Runs `count` actions, checking the window after each. False after the
    // first fault, which has been reported with the actions that led to it.
    bool run(long count);

    void print_summary(std::ostream& out) const;

  private:
    // Reporting.
    void log(std::string line);
    bool fail(const std::string& what);

    // Random choices.
    std::size_t pick(std::size_t n);
    bool chance(int percent);

    // What the handlers must do, applied to the model.
    bool pin_map_passes();
    void show_codes();
    void toggled(int pin);
    void chosen(int row);

    // The actions (storm_actions.cpp).
    bool step();
    [[nodiscard]] const SegmentPixels& pixels_of(std::size_t pin) const;
    [[nodiscard]] int segment_at(QPoint in_window) const;
    bool click_segment(bool coloured, bool twice);
    bool open_list();
    bool choose_with_keys();
    bool choose_with_mouse();
    bool arrow_on_closed_list();
    bool dismiss_list();
    bool click_confirm();
    bool click_unlock();
    bool click_generate();
    bool edit_pin(std::size_t pin, Edit edit, const QString& text);
    bool rewire();
    bool swap_pins();

    // The checks (storm_checks.cpp).
    bool check();
    bool check_message_boxes();
    bool check_controls();
    bool check_codes();
    bool check_output();
    bool check_generated();

    struct Tally {
        long count = 0;
        std::chrono::steady_clock::duration time{};
    };

    Window& window_;
    SegmentCodes& codes_;
    User user_;
    std::mt19937_64 rng_;
    std::uint64_t seed_;
    MessageBoxAnswerer answerer_;
    std::map<std::pair<SegmentShape, bool>, SegmentPixels> pixels_;
    Model model_;
    std::vector<QString> expected_boxes_;  // messages the action under way must show
    std::deque<std::string> log_;          // the latest actions, for a report
    std::map<std::string, Tally> by_kind_;
    std::string kind_;  // of the action under way
    long action_ = 0;
    long actions_done_ = 0;
    long boxes_answered_ = 0;
    long generations_ = 0;
    bool failed_ = false;
};

}  // namespace kavelo::storm
