// The designer's shared rows (tests/scenarios/display.tsv) played on the Qt
// build's designer window in-process, with its real handlers, one test per
// scenario, through the same player as the Win32 and the browser builds.
#include <gtest/gtest.h>

#include "layout.h"
#include "open_display_window.h"
#include "qt_driver.h"
#include "scenario_player.h"
#include "window.h"

namespace kavelo::storm {
namespace {

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> table = read_scenarios(KAVELO_DISPLAY_SCENARIOS_PATH);
    return table;
}

class Played : public ::testing::TestWithParam<ScenarioCase> {};

TEST_P(Played, OnTheDesignerWindow) {
    const Scenario& scenario = GetParam().scenario();
    ASSERT_EQ(scenario.window, "display") << "the table names the designer's window";
    const test::DisplayWindow display;
    Window* window = display.window();
    ASSERT_NE(window, nullptr);
    QtDriver driver(*window, Layout::named(scenario.window));
    ScenarioPlayer player(driver, "qt", Capabilities{});
    player.set_kavelo_gen(KAVELO_GEN_PATH);
    const ScenarioResult result = player.play(scenario);
    if (result.outcome == ScenarioResult::Outcome::skipped) GTEST_SKIP() << result.message;
    EXPECT_EQ(result.outcome, ScenarioResult::Outcome::passed) << result.message;
}

std::string name_of(const ::testing::TestParamInfo<ScenarioCase>& info) {
    return scenario_test_name(info.param.scenario(), info.param.index);
}

INSTANTIATE_TEST_SUITE_P(DisplayScenarios, Played, ::testing::ValuesIn(cases_of(scenarios())),
                         name_of);

}  // namespace
}  // namespace kavelo::storm
