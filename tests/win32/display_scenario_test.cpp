// The display designer's scenario table (tests/scenarios/display.tsv) played
// on the Win32 build's designer window, with its real handlers and real input
// (SendInput), through the same player as the Qt and the browser builds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "description.h"
#include "display_handlers.h"
#include "input.h"
#include "layout.h"
#include "scenario_player.h"
#include "storm_driver.h"
#include "win32_window.h"

namespace kavelo::test {
namespace {

const std::vector<storm::Scenario>& table() {
    static const std::vector<storm::Scenario> scenarios =
        storm::read_scenarios(KAVELO_DISPLAY_SCENARIOS_PATH);
    return scenarios;
}

class DisplayPlayed : public ::testing::TestWithParam<storm::ScenarioCase> {
  protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
        std::string error;
        const auto description = display_window_description(&error);
        ASSERT_TRUE(description) << error;
        forget_settings();
        HandlerTable handlers = display_handlers(designer);
        // The timer's handler counts its ticks once it has run, for the
        // table's tick steps.
        if (const auto bound = description->window().events.find(1);
            bound != description->window().events.end()) {
            Handler inner = handlers[bound->second];
            handlers[bound->second] = [this, inner](Window& w, const Text& sender) {
                if (inner) inner(w, sender);
                ++ticks;
            };
        }
        window = Window::build(*description, std::move(handlers), &error);
        ASSERT_NE(window, nullptr) << error;
        window->raise_created();
        window->show();
        HWND top = win32_top_level(*window);
        SetForegroundWindow(top);
        ASSERT_TRUE(pump_until([top] { return GetForegroundWindow() == top; }));
        pump(50);
    }

    void TearDown() override {
        window.reset();
        pump(10);
        forget_settings();
    }

    // Each scenario starts the program as a first run does: no settings kept
    // (in the test prefix's %APPDATA%), none beside the test program.
    static void forget_settings() {
        wchar_t folder[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"APPDATA", folder, MAX_PATH);
        if (length > 0 && length < MAX_PATH)
            DeleteFileW((std::wstring(folder) + L"\\Kavelo\\kavelo-display.ini").c_str());
        wchar_t exe[MAX_PATH] = {};
        const std::wstring path(exe, GetModuleFileNameW(nullptr, exe, MAX_PATH));
        DeleteFileW((path.substr(0, path.find_last_of(L'\\') + 1) + L"kavelo-display.ini").c_str());
    }

    DisplayDesigner designer;
    int ticks = 0;
    std::unique_ptr<Window> window;
};

TEST_P(DisplayPlayed, OnTheWindow) {
    const storm::Scenario& scenario = GetParam().scenario();
    // An unreadable table, or one of another window, plays nothing here.
    ASSERT_EQ(scenario.window, "display") << scenario.title;
    const LoopFiber loop;
    StormDriver driver(*window, storm::Layout::named(scenario.window), ticks);
    storm::ScenarioPlayer player(driver, "win32", StormDriver::capabilities());
    // The cross-built kavelo-gen.exe, run through cmd.exe as a user runs it:
    // a Unix path is reached on the drive that maps the root.
    const std::string gen = KAVELO_GEN_PATH;
    player.set_kavelo_gen(gen.starts_with('/') ? "Z:" + gen : gen);
    const storm::ScenarioResult result = player.play(scenario);
    if (result.outcome == storm::ScenarioResult::Outcome::skipped) GTEST_SKIP() << result.message;
    EXPECT_EQ(result.outcome, storm::ScenarioResult::Outcome::passed) << result.message;
}

std::string name_of(const ::testing::TestParamInfo<storm::ScenarioCase>& info) {
    return storm::scenario_test_name(info.param.scenario(), info.param.index);
}

INSTANTIATE_TEST_SUITE_P(DisplayScenarios, DisplayPlayed,
                         ::testing::ValuesIn(storm::cases_of(table())), name_of);

}  // namespace
}  // namespace kavelo::test
