// Plays a scenario table (scenario_table.h) on the window it names (the main
// window unless its `window` line names another) of any back end: each step becomes plain user
// input for the back end's Driver, or a check of the state it reads back. What the window must show
// comes from the table itself, and the generated code table from the reference codes
// (expectations.h), never from the window's own engine.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "driver.h"
#include "layout.h"
#include "scenario_table.h"

namespace kavelo::storm {

struct ScenarioResult {
    enum class Outcome { passed, failed, skipped };
    Outcome outcome = Outcome::passed;
    // Why it failed (the table line, the step and what differed), or why it
    // was skipped.
    std::string message;
};

class ScenarioPlayer {
  public:
    // `back_end` is the name the table's ONLY column uses: "qt", "win32" or
    // "web".
    ScenarioPlayer(Driver& driver, std::string back_end, Capabilities capabilities);

    // Plays the steps of `scenario` on a window just started, up to the first
    // step that fails. A scenario for other back ends, or one needing input
    // the driver cannot send, is skipped.
    ScenarioResult play(const Scenario& scenario);

    // Where the descriptions of the windows a table names are
    // (Layout::descriptions_directory() unless set).
    void set_descriptions_directory(std::string directory) { descriptions_ = std::move(directory); }
    // The kavelo-gen program that `same-as-cli` and `same-as-command` run;
    // without one they are skipped.
    void set_kavelo_gen(std::string path) { kavelo_gen_ = std::move(path); }

  private:
    void play_step(const ScenarioStep& step);
    // The steps on any window's controls by name (scenario_player_controls.cpp);
    // false for a step of another kind.
    bool play_control_step(const ScenarioStep& step);
    void select(const std::string& combo, const std::string& item, bool stays);
    [[nodiscard]] int item_index(const std::string& combo, const std::string& item) const;
    [[nodiscard]] int selection_of(const std::string& combo) const;
    [[nodiscard]] bool enabled_of(const std::string& name) const;
    void expect_preview(const std::vector<std::string>& args, bool turned);
    void expect_generated(const std::string& box, const std::string& file,
                          const std::string& bytes) const;
    void act(const Action& action);
    [[nodiscard]] Point aim(const std::string& name) const;
    void act_at(Point at, ActionKind kind);
    // The point (X, Y) of a step `ACTION CONTROL X Y ...` in client coordinates.
    [[nodiscard]] Point point_in(const std::vector<std::string>& args) const;
    void expect_pixel(const std::vector<std::string>& args);
    void click(const std::string& name);
    void pick(const std::string& character);
    void key(const std::string& keysym);
    void choose(const std::string& character);
    void replace_text(const std::string& box, const std::string& text);
    void expect_no_box(const std::string& before) const;
    void expect_box(const std::string& title, const std::string& text);
    [[nodiscard]] std::string text_of(const std::string& name) const;

    Driver& driver_;
    std::string back_end_;
    // Where the controls of the scenario's window stand.
    const Layout* layout_ = nullptr;
    std::string descriptions_ = Layout::descriptions_directory();
    std::string kavelo_gen_;
    Capabilities capabilities_;
    ObservedState state_;
    // Message boxes the driver answered itself since the last `message` step.
    std::vector<SeenBox> answered_;
};

// The key action for a key named as an X11 keysym, modifiers joined with '+'
// ("Escape", "shift+Tab", "alt+Down", "Return", "m", "5"). Throws
// std::invalid_argument for a name it does not know.
Action key_action(const std::string& keysym);

// A step's X (`size_letter` 'w') or Y ('h') within a control `size` wide or
// tall: a number of pixels from its left or top edge (negative: outside,
// before it), or counted from its far edge, "w" itself, "w-N" and "w+N"
// (beyond it), or its middle "w/2". Throws std::runtime_error for anything else.
int coordinate(const std::string& field, char size_letter, int size);

// The row (from 0) of a combo box's item as a table names it: the item's
// text, its first word, or "#N". Throws std::runtime_error when none is.
int combo_item(const ControlPlace& combo, const std::string& item);

// The lines of a text whose lines end in CR LF (the output box's).
std::vector<std::string> lines_of(const std::string& text);

}  // namespace kavelo::storm
