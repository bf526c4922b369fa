// The scenario table played on the main window in-process: each scenario is
// one test, each step is done or checked as the table says (see the table's
// head for the steps). Message boxes are answered with a click on OK as they
// appear, and each one must be the one the next `message` step names.
#include <QString>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app.h"
#include "app_fixture.h"
#include "scenario_table.h"

namespace kavelo::test {
namespace {

// The table is read once, on the first call. The parameter range, the test names and the test
// bodies share that copy, so an index means the same scenario in all of them.
const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> table = read_scenarios(KAVELO_SCENARIOS_PATH);
    return table;
}

// The output box's lines, split at CR LF.
std::vector<Text> lines_of(const Text& text) {
    std::vector<Text> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find("\r\n", start);
        // On the last line end is npos, and substr cuts the oversized count back to the rest of
        // the text. "a\r\nb" gives "a" and "b"; a text ending in CR LF gives an empty last line.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// Plays one scenario, chosen by its index in the table. The answerer is a member, so it exists
// before SetUp opens the window and stays for the whole test.
class ScenarioTest : public AppTest, public ::testing::WithParamInterface<std::size_t> {
  protected:
    void play(const ScenarioStep& step);

    // Every box shown so far must have been named by a `message` step.
    void expect_no_message_box() {
        for (const auto& seen : answerer.take_seen())
            ADD_FAILURE() << "unexpected message box \"" << seen.title.toStdString() << "\": \""
                          << seen.text.toStdString() << "\"";
    }

    MessageBoxAnswerer answerer;
};

// Does or checks a single step. A failed ASSERT leaves only this function, so the test records the
// failure and goes on with the next step.
void ScenarioTest::play(const ScenarioStep& step) {
    const std::string& action = step.action;
    const std::vector<std::string>& args = step.args;
    // A missing argument reads as empty, so "type" with a box name alone clears the box, and
    // "line" or "text" then expects an empty one.
    const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
    const bool user_action =
        action == "choose" || action == "click" || action == "type" || action == "close";
    // A box raised by an earlier step must have been taken by a "message" step before the user
    // acts again; two clicks in a row with a box in between fail here.
    if (user_action) expect_no_message_box();

    if (action == "choose" && args.size() == 1) {
        const auto index = std::string_view("0123456789AbcdEF").find(arg(0));
        // The position in the string is the list index, so "A" is 10 and "b" is 11, while "B" is
        // not found. The size check is needed because find also accepts "" and "01", both at 0.
        ASSERT_TRUE(arg(0).size() == 1 && index != std::string_view::npos) << "no such character";
        choose_character(static_cast<int>(index));
    } else if (action == "click" && args.size() == 1) {
        // The middle of a segment button is the middle of its bar or dot.
        click_button(arg(0).c_str());
    } else if (action == "type" && (args.size() == 1 || args.size() == 2)) {
        type_text(arg(0).c_str(), QString::fromStdString(arg(1)));
        // Reading the box back catches keys that were lost or refused.
        EXPECT_EQ(window->text(gbk(arg(0))), gbk(arg(1)));
    } else if (action == "locked" && !args.empty()) {
        for (const std::string& box : args)
            EXPECT_TRUE(std::get<bool>(window->property(gbk(box), prop_disabled))) << box;
    } else if (action == "codes" && args.size() == 4) {
        EXPECT_EQ(code_boxes(), (CodeBoxes{arg(0), arg(1), arg(2), arg(3)}));
    } else if (action == "lit" && args.size() == 1) {
        EXPECT_EQ(lit_segments(), arg(0));
    } else if (action == "message" && args.size() == 2) {
        // Taking the record also keeps this box from being reported as unexpected later.
        const auto seen = answerer.take_seen();
        ASSERT_EQ(seen.size(), 1U);
        EXPECT_EQ(seen[0].title, QString::fromStdString(arg(0)));
        EXPECT_EQ(seen[0].text, QString::fromStdString(arg(1)));
        EXPECT_TRUE(seen[0].has_ok);
    } else if (action == "generated" && args.size() == 1) {
        // The expected text comes from the command-line generator, run in-process with the same
        // pins, so the window and the tool are held to the same output. It is asked for GBK
        // because the output box holds GBK bytes.
        const std::array<std::string, 4> gen_args = {"--pins", arg(0), "--encoding", "gbk"};
        cli::RunResult generated = cli::run(std::span<const std::string>(gen_args));
        ASSERT_EQ(generated.status, cli::kExitOk) << generated.err;
        std::string& out = generated.out;
        ASSERT_TRUE(out.ends_with("\r\n"));
        out.resize(out.size() - 2);  // kavelo-gen's own line end after the table
        EXPECT_EQ(output_text(), out);
    } else if (action == "line" && (args.size() == 1 || args.size() == 2)) {
        const std::vector<Text> lines = lines_of(output_text());
        const std::size_t n = std::stoul(arg(0));
        // Lines count from 1. The check must come before the lookup, where 0 would wrap round to a
        // huge index.
        ASSERT_TRUE(n >= 1 && n <= lines.size()) << "the box has " << lines.size() << " lines";
        EXPECT_EQ(lines[n - 1], gbk(arg(1)));
    } else if (action == "array" && args.size() == 2) {
        const Text head = "unsigned char code " + arg(0) + "[16]={";
        // This placeholder stays if no line declares the array, so the failure message says what
        // was missing.
        Text entries = "(no declaration of " + arg(0) + "[16])";
        for (const Text& line : lines_of(output_text()))
            if (line.starts_with(head))
                entries = line.substr(head.size(), line.find('}') - head.size());
        // What is compared is the text between the braces, such as "0x3F,0x06" and so on, without
        // the closing "};".
        EXPECT_EQ(entries, arg(1));
    } else if (action == "close" && args.empty()) {
        press_escape();
        EXPECT_FALSE(window_visible());
    } else if (action == "keys" && !args.empty()) {
        for (const std::string& name : args) {
            const std::optional<KeyPress> press = key_named(name);
            ASSERT_TRUE(press) << "no key " << name;
            press_key(*press);
        }
    } else if (action == "running" && args.empty()) {
        EXPECT_TRUE(window_visible());
    } else if (action == "ended" && args.empty()) {
        EXPECT_FALSE(window_visible());
    } else if (action == "text" && (args.size() == 1 || args.size() == 2)) {
        EXPECT_EQ(window->text(gbk(arg(0))), gbk(arg(1)));
    } else {
        // A known action with the wrong number of arguments ends up here as well.
        ADD_FAILURE() << "cannot read this step";
    }
}

TEST_P(ScenarioTest, Plays) {
    const Scenario& scenario = scenarios().at(GetParam());
    if (!scenario.plays_on("qt")) GTEST_SKIP() << "for other back ends only";
    for (const ScenarioStep& step : scenario.steps) {
        std::string where = "table line " + std::to_string(step.line) + ": " + step.action;
        for (const std::string& a : step.args) where += " " + a;
        // Each failure inside play is reported with this table line; the trace ends with the loop
        // pass.
        SCOPED_TRACE(where);
        play(step);
    }
    // No user action follows the last step, so boxes it raised are checked for here.
    expect_no_message_box();
}

INSTANTIATE_TEST_SUITE_P(Table, ScenarioTest, ::testing::Range<std::size_t>(0, scenarios().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return scenario_test_name(scenarios().at(info.param), info.param);
                         });

}  // namespace
}  // namespace kavelo::test
