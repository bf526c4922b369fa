// The event storm against the Win32 back end: a seeded random user working
// the real main window with its real handlers through real input, and a
// model of what the window must then show, checked after every action.
#pragma once

#include <windows.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "segment_codes.h"
#include "storm_model.h"
#include "window.h"

namespace kavelo::test {

struct StormModel {
    LitSegments lit{true, true, true, true, true, true, true, true};
    int selection = 8;
    PinTexts pins{"0", "1", "2", "3", "4", "5", "6", "7"};
    bool unlocked = false;
    Codes boxes;
    std::string cathode_bits;  // the engine's
    std::string anode_bits;
    Text output;  // GBK
};

class Storm {
  public:
    Storm(Window& window, SegmentCodes& codes, std::uint64_t seed);
    ~Storm();
    Storm(const Storm&) = delete;
    Storm& operator=(const Storm&) = delete;

    // Runs `count` actions, checking the window after each. False after the
    // first fault, which has been reported with the actions that led to it.
    bool run(long count);
    void print_summary(std::ostream& out) const;

  private:
    // Reporting and random choices.
    void log(const std::string& kind, const std::string& detail);
    bool fail(const std::string& what);
    std::size_t pick(std::size_t n);

    // What the handlers must do, applied to the model.
    bool pin_map_passes();
    void show_codes();
    void toggled(int pin);
    void chosen(int row);

    // The actions (storm_actions.cpp).
    void find_pixels();
    [[nodiscard]] int segment_at(POINT screen) const;
    bool step();
    bool click_segment(bool coloured, bool twice);
    bool open_list();
    bool choose_with_keys();
    bool choose_with_mouse();
    bool dismiss_list();
    bool click_button(const char* name, const char* kind);
    bool edit_pin();
    bool rewire();

    // The checks (storm_checks.cpp).
    bool check();
    bool check_message_boxes();
    bool check_controls();
    bool check_codes();

    struct Tally {
        long count = 0;
        std::chrono::steady_clock::duration time{};
    };

    Window& window_;
    SegmentCodes& codes_;
    std::mt19937_64 rng_;
    std::uint64_t seed_;
    HWND top_ = nullptr;
    HWND combo_ = nullptr;
    std::array<std::vector<POINT>, 8> coloured_;  // screen points of each segment
    std::array<std::vector<POINT>, 8> white_;     // on no segment at all
    StormModel model_;
    std::vector<std::string> expected_boxes_;  // UTF-8 messages the action must show
    std::deque<std::string> log_;              // the latest actions, for a report
    std::map<std::string, Tally> by_kind_;
    std::string kind_;
    long action_ = 0;
    long boxes_answered_ = 0;
    long generations_ = 0;
    bool failed_ = false;
};

}  // namespace kavelo::test
