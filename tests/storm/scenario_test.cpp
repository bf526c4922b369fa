// The scenario table played on the Qt build's main window in-process, one
// test per scenario, through the same player and driver protocol as the
// Win32 and the browser builds.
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

class ScenarioTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ScenarioTest, Plays) {
    const Scenario& scenario = scenarios().at(GetParam());
    SegmentCodes codes;
    const std::unique_ptr<Window> window = test::open_main_window(main_window_handlers(codes));
    ASSERT_NE(window, nullptr);
    QtDriver driver(*window, codes);
    ScenarioPlayer player(driver, "qt", Capabilities{});
    const ScenarioResult result = player.play(scenario);
    if (result.outcome == ScenarioResult::Outcome::skipped) GTEST_SKIP() << result.message;
    EXPECT_EQ(result.outcome, ScenarioResult::Outcome::passed) << result.message;
}

INSTANTIATE_TEST_SUITE_P(Table, ScenarioTest, ::testing::Range<std::size_t>(0, scenarios().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return scenario_test_name(scenarios().at(info.param), info.param);
                         });

}  // namespace
}  // namespace kavelo::storm
