// The scenario table played on the Win32 build's main window with real input
// (SendInput), one test per scenario, through the same player as the Qt and
// the browser builds. The thread's message loop runs on a fiber of its own,
// so that the system menu's loop and a move with the keys take input too.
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

class ScenarioTest : public WindowTest, public ::testing::WithParamInterface<std::size_t> {
  protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
        open(main_window_handlers(codes));
        window->raise_created();
    }

    SegmentCodes codes;
};

TEST_P(ScenarioTest, Plays) {
    const storm::Scenario& scenario = scenarios().at(GetParam());
    const LoopFiber loop;
    StormDriver driver(*window, codes);
    storm::ScenarioPlayer player(driver, "win32", StormDriver::capabilities());
    const storm::ScenarioResult result = player.play(scenario);
    if (result.outcome == storm::ScenarioResult::Outcome::skipped) GTEST_SKIP() << result.message;
    EXPECT_EQ(result.outcome, storm::ScenarioResult::Outcome::passed) << result.message;
}

INSTANTIATE_TEST_SUITE_P(Table, ScenarioTest, ::testing::Range<std::size_t>(0, scenarios().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return storm::scenario_test_name(scenarios().at(info.param),
                                                              info.param);
                         });

}  // namespace
}  // namespace kavelo::test
