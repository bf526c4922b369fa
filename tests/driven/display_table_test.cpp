// The designer's table read as the players read it: every step known, every
// control it names in display_window.json, every item and pattern one, so
// that a misspelt name fails here rather than on three back ends.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "layout.h"
#include "preview_probe.h"
#include "scenario_player.h"
#include "scenario_table.h"

namespace kavelo::storm {
namespace {

// Walks each step of each scenario once and uses EXPECT inside the loops, so one run reports every
// bad name in the table.
TEST(DisplayTable, NamesOnlyWhatTheWindowHas) {
    const std::vector<Scenario> table = read_scenarios(KAVELO_DISPLAY_TABLE);
    // Stops here on an empty table, because the loops below would then check nothing and pass.
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(window_of(table), "display");
    const Layout& layout = Layout::named("display");
    // Actions whose first argument is a control name. An action that belongs here but is put in
    // the other set passes as known with its name unchecked.
    const std::set<std::string> first_is_control = {
        "click",  "double-click", "click-at",  "press",       "release",         "pixel",
        "type",   "text",         "described", "edit",        "contains",        "text-bytes",
        "select", "answer",       "selected",  "same-as-cli", "same-as-command", "focus"};
    const std::set<std::string> others = {"enabled", "disabled",       "clipboard",
                                          "preview", "preview-turned", "tick",
                                          "keys",    "running",        "message"};
    for (const Scenario& scenario : table) {
        EXPECT_FALSE(scenario.title.empty());
        for (const ScenarioStep& step : scenario.steps) {
            const std::string where = "line " + std::to_string(step.line) + " " + step.action;
            const bool known = first_is_control.count(step.action) + others.count(step.action) != 0;
            EXPECT_TRUE(known) << where;
            // How to read the arguments depends on the action, so an unknown one is reported once
            // and its arguments are left alone.
            if (!known) continue;
            std::vector<std::string> names;
            if (first_is_control.count(step.action) != 0) names.push_back(step.args.at(0));
            if (step.action == "same-as-command") names.push_back(step.args.at(2));
            // These two take control names only, so the whole argument list replaces names.
            if (step.action == "enabled" || step.action == "disabled") names = step.args;
            // Only the two-argument form names a control, in second place; with one argument there
            // is no name to look up.
            if (step.action == "clipboard" && step.args.size() == 2) names.push_back(step.args[1]);
            for (const std::string& name : names)
                EXPECT_NO_THROW(static_cast<void>(layout.control(name))) << where << " " << name;
            if (step.action == "select" || step.action == "answer" || step.action == "selected") {
                // Both at() calls stand inside the macro, so a missing item argument fails with
                // the table line instead of ending the test.
                EXPECT_NO_THROW(
                    static_cast<void>(combo_item(layout.control(step.args.at(0)), step.args.at(1))))
                    << where;
            }
            if (step.action == "preview" || step.action == "preview-turned") {
                // Patterns start at the second argument; args[0] is not read as one.
                for (std::size_t i = 1; i < step.args.size(); ++i)
                    EXPECT_TRUE(pattern_bits(step.args[i])) << where << " " << step.args[i];
            }
        }
    }
}

}  // namespace
}  // namespace kavelo::storm
