// A table of scenarios (tests/scenarios/scenarios.tsv, the contract table of
// tests/contract): what a user does at a window and what it must show, step
// by step. ScenarioPlayer plays it through any back end's Driver.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace kavelo::storm {

struct ScenarioStep {
    int line = 0;                   // in the table, from 1
    std::string action;             // "click", "codes", ...
    std::vector<std::string> args;  // UTF-8, empty fields kept
};

struct Scenario {
    std::string title;
    std::vector<std::string> only;  // the back ends it is for; empty: all
    std::vector<ScenarioStep> steps;
    // The window the scenario plays on, as the table's `window NAME` line
    // before its first scenario names it: "main" (the default), "display".
    std::string window = "main";

    [[nodiscard]] bool plays_on(const std::string& backend) const;
};

// The scenarios of the table at `path`, in table order. A table that cannot
// be read gives one scenario whose only step is "unreadable", and steps before
// the first scenario line form a scenario without a title, so that the test
// reports either instead of running nothing. A `window NAME` line before the
// first scenario names the window of every scenario of the table.
std::vector<Scenario> read_scenarios(const std::string& path);

// One scenario of a table, as a test case.
struct ScenarioCase {
    const std::vector<Scenario>* table = nullptr;
    std::size_t index = 0;
    [[nodiscard]] const Scenario& scenario() const { return table->at(index); }
    friend void PrintTo(const ScenarioCase& c, std::ostream* out) { *out << c.scenario().title; }
};

// Every scenario of `table` (which must outlive them) as test cases.
std::vector<ScenarioCase> cases_of(const std::vector<Scenario>& table);

// The window the table's scenarios play on ("main" for an empty table).
std::string window_of(const std::vector<Scenario>& table);

// A name for the scenario fit for a test name: its number and the letters and
// digits of its title, other characters folded into single underscores.
std::string scenario_test_name(const Scenario& scenario, std::size_t index);

}  // namespace kavelo::storm
