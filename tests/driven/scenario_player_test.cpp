// The scenario player's own rules: the table's key names, the table's
// format, and message boxes, played against a scripted window.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "scenario_player.h"

namespace kavelo::storm {
namespace {

// Vector equality makes the order of the modifiers part of the rule, so "ctrl+shift+End" must give
// Control before Shift. Letters and digits are expected under physical key names ("m" as KeyM, "9"
// as Digit9), other keys under names such as Enter or ArrowDown, and the space bar as a single
// blank.
TEST(ScenarioPlayer, KeysNamedAsX11KeysymsBecomeBrowserKeyNames) {
    struct Case {
        const char* keysym;
        const char* key;
        std::vector<std::string> modifiers;
    };
    const Case cases[] = {
        {"Escape", "Escape", {}},    {"shift+Tab", "Tab", {"Shift"}},
        {"Return", "Enter", {}},     {"alt+Down", "ArrowDown", {"Alt"}},
        {"alt+space", " ", {"Alt"}}, {"m", "KeyM", {}},
        {"9", "Digit9", {}},         {"ctrl+z", "KeyZ", {"Control"}},
        {"Left", "ArrowLeft", {}},   {"ctrl+shift+End", "End", {"Control", "Shift"}},
    };
    for (const Case& c : cases) {
        const Action action = key_action(c.keysym);
        EXPECT_EQ(action.kind, ActionKind::key) << c.keysym;
        EXPECT_EQ(action.key, c.key) << c.keysym;
        EXPECT_EQ(action.modifiers, c.modifiers) << c.keysym;
    }
    // Near misses must throw: "M" although "m" is known, and "+" and "ctrl+", which name no key
    // beside the separator.
    for (const char* unknown : {"Esc", "M", "super+a", "+", "ctrl+"})
        EXPECT_THROW(key_action(unknown), std::invalid_argument) << unknown;
}

TEST(ScenarioPlayer, TableKeepsEmptyFieldsAndTheBackEndsAScenarioIsFor) {
    const std::string path = testing::TempDir() + "scenario_table_test.tsv";
    {
        // Binary mode stops Windows from turning each \n into \r\n, so the file really mixes CR LF
        // and plain LF lines and both endings get read.
        std::ofstream out(path, std::ios::binary);
        out << "# a comment\r\n\r\nscenario\tfirst\r\ntype\t编辑框2\t\r\n"
               "scenario\tsecond\twin32,web\nkeys\tEscape\n";
    }
    const std::vector<Scenario> table = read_scenarios(path);
    // Deleting the file here also sets up the last part of the test, where the same path can no
    // longer be opened.
    std::remove(path.c_str());
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table[0].title, "first");
    ASSERT_EQ(table[0].steps.size(), 1U);
    EXPECT_EQ(table[0].steps[0].line, 4);
    // The tab just before the line end yields an empty last argument. It is empty only because the
    // CR goes before the split; otherwise it would hold "\r".
    EXPECT_EQ(table[0].steps[0].args, (std::vector<std::string>{"编辑框2", ""}));
    EXPECT_TRUE(table[0].plays_on("qt"));
    EXPECT_FALSE(table[1].plays_on("qt"));
    EXPECT_TRUE(table[1].plays_on("web"));
    // An unreadable table is one failing step, not an empty run.
    const std::vector<Scenario> missing = read_scenarios(path);
    ASSERT_EQ(missing.size(), 1U);
    EXPECT_EQ(missing[0].steps.at(0).action, "unreadable");
}

// A window whose 按钮_确认 raises a message box that stays up (as the
// browser's does) until a key answers it.
class BoxWindow : public Driver {
  public:
    void perform(const Action& action) override {
        performed.push_back(action);
        // The box goes up on a click anywhere, without looking at the position, and observe() then
        // reports it until an answer_box action arrives. It never appears among the answered
        // boxes, so the player has to answer it itself.
        if (action.kind == ActionKind::click) state_.box = SeenBox{"错误！", "管脚定义重复！", 1};
        if (action.kind == ActionKind::answer_box) state_.box.reset();
    }
    ObservedState observe() override { return state_; }

    std::vector<Action> performed;

  private:
    ObservedState state_;
};

// The empty second member is the list of back ends, which lets the scenario play on whichever one
// the test names.
Scenario scenario_of(std::vector<ScenarioStep> steps) { return {"box", {}, std::move(steps)}; }

// Each block builds its own window and player, so a box left up in one case cannot leak into the
// next.
TEST(ScenarioPlayer, ABoxThatStaysUpIsAnsweredWithEnterAndAnUnnamedOneFails) {
    const ScenarioStep click{1, "click", {"按钮_确认"}};
    {
        BoxWindow window;
        ScenarioPlayer player(window, "web", Capabilities{});
        const ScenarioResult result =
            player.play(scenario_of({click, {2, "message", {"错误！", "管脚定义重复！"}}}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::passed) << result.message;
        // The click and one answer are the whole input: the message step sends nothing beyond the
        // key that closes the box.
        ASSERT_EQ(window.performed.size(), 2U);
        EXPECT_EQ(window.performed[1].kind, ActionKind::answer_box);
        EXPECT_EQ(window.performed[1].how, "Enter");
    }
    {
        BoxWindow window;
        ScenarioPlayer player(window, "web", Capabilities{});
        const ScenarioResult result =
            player.play(scenario_of({click, {7, "click", {"按钮_修改"}}}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::failed);
        EXPECT_NE(result.message.find("table line 7"), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("管脚定义重复！"), std::string::npos) << result.message;
    }
    {
        BoxWindow window;
        ScenarioPlayer player(window, "web", Capabilities{});
        // With no step after the click, only a check at the end of the scenario can notice that
        // the box is still up.
        const ScenarioResult result = player.play(scenario_of({click}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::failed);
        EXPECT_NE(result.message.find("the scenario's end"), std::string::npos) << result.message;
    }
    {
        BoxWindow window;
        ScenarioPlayer player(window, "web", Capabilities{});
        // The title matches and only the text differs, so comparing titles alone would let this
        // case pass by mistake.
        const ScenarioResult result =
            player.play(scenario_of({click, {3, "message", {"错误！", "管脚定义超出范围 0-7！"}}}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::failed) << result.message;
    }
}

TEST(ScenarioPlayer, InputTheDriverCannotSendSkipsTheScenario) {
    BoxWindow window;
    ScenarioPlayer player(window, "win32", {TextRange::ascii, true, false});
    EXPECT_EQ(player.play(scenario_of({{1, "commit", {"七", "qi"}}})).outcome,
              ScenarioResult::Outcome::skipped);
    // Skipping has to be decided before input goes out: a skipped step must not have reached the
    // window at all.
    EXPECT_TRUE(window.performed.empty());
}

}  // namespace
}  // namespace kavelo::storm
