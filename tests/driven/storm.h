// The storm: a seeded random user working the real main window through a
// back end's Driver, and a model of what the window must then show, checked
// after every action. The same seed gives the same actions on every back end
// with the same capabilities (as long as the windows agree).
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "driver.h"
#include "model.h"

namespace kavelo::storm {

// The seed a storm starts from unless it is told another.
inline constexpr std::uint64_t kStormSeed = 20240607;

// A test's storm: the seed and the number of user actions from
// KAVELO_STORM_SEED and KAVELO_STORM_ACTIONS where they hold a number,
// otherwise kStormSeed and `default_actions`. Both are printed on `out`, so
// that a failed run can be repeated.
struct StormLength {
    std::uint64_t seed = kStormSeed;
    long actions = 0;
};
StormLength storm_from_environment(long default_actions, std::ostream& out);

// How the user changes the text of an open pin box.
enum class Edit { replace_typed, append_typed, pasted, committed, backspace, cleared };

class Storm {
  public:
    Storm(Driver& driver, std::uint64_t seed, Capabilities capabilities = {});

    // Runs `count` actions, checking the window after each. False after the
    // first difference, described by report().
    bool run(long count);

    // The first difference, the seed and the actions that led to it.
    [[nodiscard]] const std::string& report() const { return report_; }
    void print_summary(std::ostream& out) const;

  private:
    // Reporting and random choices.
    void log(const std::string& kind, const std::string& detail);
    bool fail(const std::string& what);
    std::size_t pick(std::size_t n);
    bool chance(int percent);

    // Input and observation through the driver.
    void perform(Action action);
    const ObservedState& look();
    void click(Point at);
    void key(const std::string& name, std::vector<std::string> modifiers = {});
    bool settle();

    // The actions (storm_actions.cpp).
    bool step();
    bool click_segment(bool coloured, bool twice);
    bool open_list();
    bool choose_with_keys();
    bool choose_with_mouse();
    bool arrow_on_closed_list();
    bool dismiss_list();
    bool click_button(const char* name, const char* kind);
    bool edit_pin(std::size_t pin, Edit edit, const std::string& text);
    void select_all_of_pin();
    bool rewire();
    bool swap_pins();
    [[nodiscard]] const std::vector<std::string>& pin_texts() const;

    // The checks (storm_checks.cpp).
    bool check(const ObservedState& state);
    bool check_message_boxes();
    bool check_controls(const ObservedState& state);
    bool check_codes(const ObservedState& state);
    bool check_output(const ObservedState& state);

    struct Tally {
        long count = 0;
        std::chrono::steady_clock::duration time{};
    };

    Driver& driver_;
    std::mt19937_64 rng_;
    std::uint64_t seed_;
    Capabilities capabilities_;
    std::vector<std::string> texts_;  // what the user may put into a pin box
    Model model_;
    std::optional<ObservedState> state_;  // since the last input
    std::vector<SeenBox> seen_boxes_;     // during the action under way
    std::deque<std::string> log_;         // the latest actions, for a report
    std::map<std::string, Tally> by_kind_;
    std::string kind_;  // of the action under way
    std::string report_;
    long action_ = 0;
    long inputs_ = 0;
    long boxes_answered_ = 0;
    long generations_ = 0;
    bool failed_ = false;
};

}  // namespace kavelo::storm
