// The scenario table and the contract table of native_window.h played on the
// Win32 build's main window with real input (SendInput), one test per
// scenario, through the same player as the Qt and the browser builds. The thread's message loop
// runs on a fiber of its own, so that the system menu's loop and a move with the keys take input
// too.
#include <gtest/gtest.h>

#include "handlers.h"
#include "input.h"
#include "scenario_player.h"
#include "segment_codes.h"
#include "storm_driver.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

const std::vector<storm::Scenario>& scenarios() {
    static const std::vector<storm::Scenario> table = storm::read_scenarios(KAVELO_SCENARIOS_PATH);
    return table;
}

const std::vector<storm::Scenario>& contract() {
    static const std::vector<storm::Scenario> table = storm::read_scenarios(KAVELO_CONTRACT_PATH);
    return table;
}

class Played : public WindowTest, public ::testing::WithParamInterface<storm::ScenarioCase> {
  protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
        open(main_window_handlers(codes));
        window->raise_created();
    }

    SegmentCodes codes;
};

TEST_P(Played, OnTheWindow) {
    const storm::Scenario& scenario = GetParam().scenario();
    const LoopFiber loop;
    StormDriver driver(*window, codes);
    storm::ScenarioPlayer player(driver, "win32", StormDriver::capabilities());
    const storm::ScenarioResult result = player.play(scenario);
    if (result.outcome == storm::ScenarioResult::Outcome::skipped) GTEST_SKIP() << result.message;
    EXPECT_EQ(result.outcome, storm::ScenarioResult::Outcome::passed) << result.message;
}

std::string name_of(const ::testing::TestParamInfo<storm::ScenarioCase>& info) {
    return storm::scenario_test_name(info.param.scenario(), info.param.index);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Played, ::testing::ValuesIn(storm::cases_of(scenarios())),
                         name_of);
INSTANTIATE_TEST_SUITE_P(Contract, Played, ::testing::ValuesIn(storm::cases_of(contract())),
                         name_of);

}  // namespace
}  // namespace kavelo::test
