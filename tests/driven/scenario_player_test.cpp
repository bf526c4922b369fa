// The scenario player's own rules: the table's key names, the table's
// format, and message boxes, played against a scripted window.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "layout.h"
#include "scenario_player.h"
#include "xp_colours.h"

namespace kavelo::storm {
namespace {

// The modifiers are expected in the order in which they are written: "ctrl+shift+End" gives
// Control, then Shift. A plain letter or digit becomes a physical key name, so "m" is KeyM and "9"
// is Digit9.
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
    // Near misses must throw instead of being sent as some other key. Letters are taken in lower
    // case only, so "M" is refused, and so is "ctrl+", whose modifier is followed by no key.
    for (const char* unknown : {"Esc", "M", "super+a", "+", "ctrl+"})
        EXPECT_THROW(key_action(unknown), std::invalid_argument) << unknown;
}

TEST(ScenarioPlayer, TableKeepsEmptyFieldsAndTheBackEndsAScenarioIsFor) {
    const std::string path = testing::TempDir() + "scenario_table_test.tsv";
    {
        // Binary mode writes the bytes as given, so the reader meets both the \r\n and the bare \n
        // endings on every platform. The inner scope closes the stream, which puts the text on
        // disk before read_scenarios opens it.
        std::ofstream out(path, std::ios::binary);
        out << "# a comment\r\n\r\nscenario\tfirst\r\ntype\t编辑框2\t\r\n"
               "scenario\tsecond\twin32,web\nkeys\tEscape\n";
    }
    const std::vector<Scenario> table = read_scenarios(path);
    // Removing the file here also sets up the second read below, which needs the same path to lead
    // nowhere.
    std::remove(path.c_str());
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table[0].title, "first");
    ASSERT_EQ(table[0].steps.size(), 1U);
    EXPECT_EQ(table[0].steps[0].line, 4);
    // The tab before \r\n ends the first argument and opens a second, empty one. It must survive,
    // and the \r must not end up in it.
    EXPECT_EQ(table[0].steps[0].args, (std::vector<std::string>{"编辑框2", ""}));
    // The first scenario names no back ends and so plays on all of them; the second lists win32
    // and web, which leaves qt out.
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
    // A click raises the box wherever it lands, so the tests depend on the order of the actions
    // and not on their points. Only answer_box takes the box down; other actions leave it in the
    // state that observe() returns.
    void perform(const Action& action) override {
        performed.push_back(action);
        if (action.kind == ActionKind::click) state_.box = SeenBox{"错误！", "管脚定义重复！", 1};
        if (action.kind == ActionKind::answer_box) state_.box.reset();
    }
    ObservedState observe() override { return state_; }

    std::vector<Action> performed;

  private:
    ObservedState state_;
};

// The empty second member lets the scenario play on every back end. The window member is not
// given, so it keeps its default, "main".
Scenario scenario_of(std::vector<ScenarioStep> steps) { return {"box", {}, std::move(steps)}; }

// Four plays start with the same click, each with a fresh window and player, because a BoxWindow
// keeps its box and its list of actions from one play to the next.
TEST(ScenarioPlayer, ABoxThatStaysUpIsAnsweredWithEnterAndAnUnnamedOneFails) {
    const ScenarioStep click{1, "click", {"按钮_确认"}};
    {
        BoxWindow window;
        ScenarioPlayer player(window, "web", Capabilities{});
        const ScenarioResult result =
            player.play(scenario_of({click, {2, "message", {"错误！", "管脚定义重复！"}}}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::passed) << result.message;
        // The message step names the box's title and text. The player must send two actions, the
        // click and then an answer, since this box does not close by itself. The size is asserted
        // first because the lines below index the second action.
        ASSERT_EQ(window.performed.size(), 2U);
        EXPECT_EQ(window.performed[1].kind, ActionKind::answer_box);
        EXPECT_EQ(window.performed[1].how, "Enter");
    }
    {
        BoxWindow window;
        ScenarioPlayer player(window, "web", Capabilities{});
        // The second step is an ordinary click while the box is still up. The failure must give
        // that step's table line, 7, and the text of the box nobody named.
        const ScenarioResult result =
            player.play(scenario_of({click, {7, "click", {"按钮_修改"}}}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::failed);
        EXPECT_NE(result.message.find("table line 7"), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("管脚定义重复！"), std::string::npos) << result.message;
    }
    {
        BoxWindow window;
        ScenarioPlayer player(window, "web", Capabilities{});
        // No step follows the click, so the box left standing can only be reported by a check
        // after the last step.
        const ScenarioResult result = player.play(scenario_of({click}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::failed);
        EXPECT_NE(result.message.find("the scenario's end"), std::string::npos) << result.message;
    }
    {
        BoxWindow window;
        ScenarioPlayer player(window, "web", Capabilities{});
        // The title matches and only the text differs, which must be enough to fail the step.
        const ScenarioResult result =
            player.play(scenario_of({click, {3, "message", {"错误！", "管脚定义超出范围 0-7！"}}}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::failed) << result.message;
    }
}

TEST(ScenarioPlayer, InputTheDriverCannotSendSkipsTheScenario) {
    BoxWindow window;
    // These capabilities do not let the driver commit text, so the outcome is skipped and not
    // failed. The empty action list shows that the player decides this before it sends anything.
    ScenarioPlayer player(window, "win32", {TextRange::ascii, true, false});
    EXPECT_EQ(player.play(scenario_of({{1, "commit", {"七", "qi"}}})).outcome,
              ScenarioResult::Outcome::skipped);
    EXPECT_TRUE(window.performed.empty());
}

// A bare number counts from the near edge, and the letter stands for the control's size along that
// axis. Results are not held inside the control: "-20" stays -20, and "h+104" with a height of 24
// gives 128.
TEST(ScenarioPlayer, PointsInAControlCountFromEitherEdgeOrTheMiddle) {
    struct Case {
        const char* field;
        char letter;
        int size;
        int at;
    };
    const Case cases[] = {
        {"0", 'w', 56, 0},   {"35", 'w', 70, 35},     {"-20", 'h', 13, -20},
        {"w", 'w', 56, 56},  {"w-1", 'w', 56, 55},    {"w/2", 'w', 56, 28},
        {"h/2", 'h', 13, 6}, {"h+104", 'h', 24, 128}, {"h-10", 'h', 24, 14},
    };
    // Halves round down, so "h/2" of 13 is 6. "w" of 56 is 56, one past the last pixel, which is
    // "w-1", or 55.
    for (const Case& c : cases) EXPECT_EQ(coordinate(c.field, c.letter, c.size), c.at) << c.field;
    // The other edge's letter, half a formula, or no number at all.
    for (const char* bad : {"", "h-1", "w-", "w+", "w*2", "w/3", "5-3", "-", "1.5", "w-x", "x"})
        EXPECT_THROW(coordinate(bad, 'w', 56), std::runtime_error) << bad;
}

TEST(ScenarioPlayer, ColourNamesComeFromTheXpLooksData) {
    // A scheme's own colour, one it shares with the others by name, a system one.
    for (const char* name : {"border", "list_frame", "face", "system.grey_text"})
        EXPECT_TRUE(xp_colour(name).has_value()) << name;
    // The pixel test below paints "face" where "border" is wanted, and it could not fail as it
    // must if the two were equal.
    EXPECT_NE(xp_colour("border"), xp_colour("face"));
    // Names match exactly: the case counts, and a system colour is found only with its "system."
    // prefix.
    for (const char* name : {"name", "Border", "grey_text", ""})
        EXPECT_FALSE(xp_colour(name).has_value()) << name;
}

// A window that shows one colour everywhere, or reads no pixels at all.
class PaintedWindow : public Driver {
  public:
    // An empty colour plays a driver that cannot read pixels: a probe then leaves the observed
    // pixel empty.
    explicit PaintedWindow(std::optional<Rgb> colour) : colour_(colour) {}
    void perform(const Action& action) override {
        performed.push_back(action);
        // The pixel is cleared on every action, so a colour can be observed only straight after a
        // probe and never left over from an earlier one.
        state_.pixel.reset();
        if (action.kind == ActionKind::probe) state_.pixel = colour_;
    }
    ObservedState observe() override { return state_; }

    std::vector<Action> performed;

  private:
    std::optional<Rgb> colour_;
    ObservedState state_;
};

TEST(ScenarioPlayer, APixelStepProbesThePointAndComparesTheNamedColour) {
    const Rect& button = control("按钮_确认").rect;
    // "w/2" and "h-1" aim at the middle of the button's bottom row of pixels.
    const ScenarioStep step{5, "pixel", {"按钮_确认", "w/2", "h-1", "border"}};
    {
        PaintedWindow window(xp_colour("border"));
        ScenarioPlayer player(window, "qt", Capabilities{});
        const ScenarioResult result = player.play(scenario_of({step}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::passed) << result.message;
        ASSERT_EQ(window.performed.size(), 1U);
        EXPECT_EQ(window.performed[0].kind, ActionKind::probe);
        // The step's fields count from the control's corner, while the action carries window
        // coordinates, so the button's left and top are added.
        EXPECT_EQ(window.performed[0].at.x, button.left + button.width / 2);
        EXPECT_EQ(window.performed[0].at.y, button.top + button.height - 1);
    }
    {
        PaintedWindow window(xp_colour("face"));
        ScenarioPlayer player(window, "qt", Capabilities{});
        const ScenarioResult result = player.play(scenario_of({step}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::failed);
        // What it got and what the name stands for, both as numbers.
        const Rgb face = *xp_colour("face");
        // Only the red part of the colour found is compared, which is enough to show that the
        // message gives numbers.
        EXPECT_NE(result.message.find("rgb(" + std::to_string(face.r)), std::string::npos)
            << result.message;
        EXPECT_NE(result.message.find("not border rgb("), std::string::npos) << result.message;
    }
    {
        // A name the data lacks fails before anything is probed.
        PaintedWindow window(xp_colour("border"));
        ScenarioPlayer player(window, "qt", Capabilities{});
        const ScenarioResult result =
            player.play(scenario_of({{5, "pixel", {"按钮_确认", "1", "1", "bluish"}}}));
        EXPECT_EQ(result.outcome, ScenarioResult::Outcome::failed);
        EXPECT_NE(result.message.find("bluish"), std::string::npos) << result.message;
        // Nothing was performed, so the colour name has to be looked up before the probe is sent.
        EXPECT_TRUE(window.performed.empty());
    }
    {
        PaintedWindow window(std::nullopt);
        ScenarioPlayer player(window, "qt", Capabilities{});
        // With no pixel to compare, the step can be neither right nor wrong, so the scenario is
        // skipped.
        EXPECT_EQ(player.play(scenario_of({step})).outcome, ScenarioResult::Outcome::skipped);
    }
}

// The release at "-20" lies 20 pixels above the button's top edge. The player must pass that point
// on as it is, neither refusing it nor pulling it back into the button.
TEST(ScenarioPlayer, PressAndReleaseAreSentApartAtTheirOwnPoints) {
    PaintedWindow window(std::nullopt);
    ScenarioPlayer player(window, "qt", Capabilities{});
    const ScenarioResult result = player.play(scenario_of(
        {{1, "press", {"图形按钮1", "35", "6"}}, {2, "release", {"图形按钮1", "35", "-20"}}}));
    EXPECT_EQ(result.outcome, ScenarioResult::Outcome::passed) << result.message;
    const Rect& a = control("图形按钮1").rect;
    ASSERT_EQ(window.performed.size(), 2U);
    EXPECT_EQ(window.performed[0].kind, ActionKind::press);
    EXPECT_EQ(window.performed[1].kind, ActionKind::release);
    EXPECT_EQ(window.performed[0].at.y, a.top + 6);
    EXPECT_EQ(window.performed[1].at.y, a.top - 20);
    EXPECT_EQ(window.performed[1].at.x, a.left + 35);
}

// A window of its own, as a table names it: window/NAME_window.json.
constexpr const char* kPanelWindow = R"({
  "window": {"name": "窗口1", "kind": "window", "left": 0, "top": 0, "width": 300, "height": 200, "flags": 1},
  "controls": [
    {"name": "按钮_确认", "kind": "Button", "parent": "分组框_板", "left": 10, "top": 20, "width": 60, "height": 30, "flags": 1},
    {"name": "分组框_板", "kind": "GroupBox", "parent": "窗口1", "left": 100, "top": 50, "width": 150, "height": 100, "flags": 1}
  ]
})";

TEST(ScenarioPlayer, ATableNamesItsWindowAndTheStepsAimInIt) {
    // The unnamed stream is destroyed at the end of the statement, so the file is complete before
    // anything reads it. Its name is the table's window name followed by "_window.json".
    std::ofstream(testing::TempDir() + "panel_window.json", std::ios::binary) << kPanelWindow;
    const std::string path = testing::TempDir() + "panel_table.tsv";
    std::ofstream(path, std::ios::binary)
        << "# the panel\nwindow\tpanel\nscenario\tclick\nclick\t按钮_确认\n"
           "scenario\tnamed late\nwindow\tmain\n";
    const std::vector<Scenario> table = read_scenarios(path);
    std::remove(path.c_str());
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(window_of(table), "panel");
    // The second scenario gets "panel" too. The later "window main" line changes nothing here,
    // because the reader keeps it as a step.
    EXPECT_EQ(table[1].window, "panel");
    PaintedWindow window(std::nullopt);
    ScenarioPlayer player(window, "qt", Capabilities{});
    // This has to come before play(), which finds the description of the panel window in this
    // directory.
    player.set_descriptions_directory(testing::TempDir());
    const ScenarioResult result = player.play(table[0]);
    EXPECT_EQ(result.outcome, ScenarioResult::Outcome::passed) << result.message;
    ASSERT_EQ(window.performed.size(), 1U);
    // Its middle in 分组框_板, not the main window's button of that name.
    EXPECT_EQ(window.performed[0].at, (Point{100 + 10 + 30, 50 + 20 + 15}));
    // The window is named once, before the first scenario.
    EXPECT_EQ(player.play(table[1]).outcome, ScenarioResult::Outcome::failed);
    // A table without the line plays on the main window.
    EXPECT_EQ(scenario_of({}).window, "main");
}

}  // namespace
}  // namespace kavelo::storm
