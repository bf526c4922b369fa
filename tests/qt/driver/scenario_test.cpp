// The scenario table and the contract table of native_window.h played on the
// Qt build's main window in-process, one test per scenario, through the same
// player as the Win32 and the browser builds.
#include <gtest/gtest.h>

#include <memory>

#include "handlers.h"
#include "open_main_window.h"
#include "qt_driver.h"
#include "scenario_player.h"
#include "segment_codes.h"
#include "window.h"

namespace kavelo::storm {
namespace {

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> table = read_scenarios(KAVELO_SCENARIOS_PATH);
    return table;
}

const std::vector<Scenario>& contract() {
    static const std::vector<Scenario> table = read_scenarios(KAVELO_CONTRACT_PATH);
    return table;
}

class Played : public ::testing::TestWithParam<ScenarioCase> {};

TEST_P(Played, OnTheWindow) {
    SegmentCodes codes;
    const std::unique_ptr<Window> window = test::open_main_window(main_window_handlers(codes));
    ASSERT_NE(window, nullptr);
    QtDriver driver(*window, codes);
    ScenarioPlayer player(driver, "qt", Capabilities{});
    const ScenarioResult result = player.play(GetParam().scenario());
    if (result.outcome == ScenarioResult::Outcome::skipped) GTEST_SKIP() << result.message;
    EXPECT_EQ(result.outcome, ScenarioResult::Outcome::passed) << result.message;
}

std::string name_of(const ::testing::TestParamInfo<ScenarioCase>& info) {
    return scenario_test_name(info.param.scenario(), info.param.index);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Played, ::testing::ValuesIn(cases_of(scenarios())), name_of);
INSTANTIATE_TEST_SUITE_P(Contract, Played, ::testing::ValuesIn(cases_of(contract())), name_of);

}  // namespace
}  // namespace kavelo::storm
