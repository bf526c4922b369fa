/*
 * Reads a tab-separated table into scenarios and makes test cases and test names from them. The
 * reader goes through the lines once: a scenario line opens a new entry, and step lines join the
 * latest one. The window name read before the first entry is copied into each entry. Test cases
 * hold the table's address and an index, so the table must stay in place while they are used.
 */
#include "scenario_table.h"

#include <algorithm>
#include <fstream>

namespace kavelo::storm {
namespace {

std::vector<std::string> split_at(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = line.find(separator, start);
        // At the last field `at` is npos, and the huge count that results makes substr take the
        // rest of the line. An empty line gives one empty field, so the result is never empty.
        fields.push_back(line.substr(start, at - start));
        if (at == std::string::npos) return fields;
        start = at + 1;
    }
}

}  // namespace

std::vector<Scenario> read_scenarios(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {Scenario{"", {}, {ScenarioStep{0, "unreadable", {path}}}}};
    std::vector<Scenario> scenarios;
    std::string window = "main";
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> fields = split_at(line, '\t');
        ScenarioStep step{number, fields.front(), {fields.begin() + 1, fields.end()}};
        // A window line that is late, empty or has extra fields falls through and is stored as a
        // step.
        if (step.action == "window" && scenarios.empty() && step.args.size() == 1 &&
            !step.args[0].empty()) {
            window = step.args[0];
            continue;
        }
        if (step.action == "scenario") {
            Scenario& scenario = scenarios.emplace_back();
            scenario.window = window;
            if (!step.args.empty()) scenario.title = step.args.front();
            if (step.args.size() > 1 && !step.args[1].empty())
                scenario.only = split_at(step.args[1], ',');
            continue;
        }
        if (scenarios.empty()) scenarios.emplace_back().window = window;
        scenarios.back().steps.push_back(std::move(step));
    }
    return scenarios;
}

std::vector<ScenarioCase> cases_of(const std::vector<Scenario>& table) {
    std::vector<ScenarioCase> cases;
    for (std::size_t i = 0; i < table.size(); ++i) cases.push_back({&table, i});
    return cases;
}

std::string window_of(const std::vector<Scenario>& table) {
    return table.empty() ? "main" : table.front().window;
}

bool Scenario::plays_on(const std::string& backend) const {
    return only.empty() || std::find(only.begin(), only.end(), backend) != only.end();
}

std::string scenario_test_name(const Scenario& scenario, std::size_t index) {
    std::string name = std::to_string(index + 1);
    bool gap = true;
    // Underscores are written only before a letter or digit, so none trails: "Tab, then F4!" at
    // index 0 gives "1_Tab_then_F4".
    for (const char c : scenario.title) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alnum) {
            if (gap) name += '_';
            name += c;
        }
        gap = !alnum;
    }
    return name;
}

}  // namespace kavelo::storm
