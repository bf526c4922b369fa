// The remote protocol's lines, and the storm's report when a driver's window
// does not follow the model.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "protocol.h"
#include "remote_driver.h"
#include "storm.h"

namespace kavelo::storm {
namespace {

// The state the tests below start from: row 8 chosen, pins numbered in order, all eight segments
// lit, and the output box holding the text its description gives. The other fields keep the
// defaults of ObservedState.
ObservedState start_state() {
    ObservedState state;
    state.selection = 8;
    state.pins = {"0", "1", "2", "3", "4", "5", "6", "7"};
    state.segments = "11111111";
    state.output = control("编辑框_常用").text;
    return state;
}

// Compares whole lines, which works because the JSON library keeps an object's keys in
// alphabetical order: "count" comes before "do", and "step" before "x".
TEST(StormProtocol, ActionLines) {
    Action click;
    click.kind = ActionKind::double_click;
    click.at = {64, 48};
    click.step = 3;
    EXPECT_EQ(action_line(click), R"({"do":"double_click","step":3,"x":64,"y":48})");
    Action key;
    key.kind = ActionKind::key;
    key.key = "ArrowDown";
    key.modifiers = {"Alt"};
    EXPECT_EQ(action_line(key), R"({"do":"key","key":"ArrowDown","modifiers":["Alt"],"step":0})");
    Action paste;
    paste.kind = ActionKind::paste;
    paste.text = "中😀";
    EXPECT_EQ(action_line(paste), R"({"do":"paste","step":0,"text":"中😀"})");
    Action commit;
    commit.kind = ActionKind::commit;
    commit.text = "七";
    commit.composition = "qi";
    EXPECT_EQ(action_line(commit), R"({"composition":"qi","do":"commit","step":0,"text":"七"})");
    Action restart;
    restart.kind = ActionKind::restart;
    // With no window named the key is missing altogether; the next check names one and finds it in
    // the line.
    EXPECT_EQ(action_line(restart), R"({"do":"restart","step":0})");
    restart.window = "display";
    EXPECT_EQ(action_line(restart), R"({"do":"restart","step":0,"window":"display"})");
    Action tick;
    tick.kind = ActionKind::tick;
    tick.count = 3;
    EXPECT_EQ(action_line(tick), R"({"count":3,"do":"tick","step":0})");
    Action probe;
    probe.kind = ActionKind::probe;
    probe.at = {227, 66};
    EXPECT_EQ(action_line(probe), R"({"do":"probe","step":0,"x":227,"y":66})");
}

// Sends a state through state_line and parse_state and compares the fields set here, then reads
// hand-written lines, good and bad.
TEST(StormProtocol, StatesRoundTripAndBadLinesAreRefused) {
    ObservedState state = start_state();
    state.focus = "编辑框1";
    state.list_rows = {{3, {636, 60}}};
    state.engine_bits = std::array<std::string, 2>{"01111111", "10000000"};
    state.box = SeenBox{"错误！", "管脚定义重复！", 1};
    state.output_lines = 6;
    state.list_height = 160;
    state.pixel = Rgb{123, 158, 189};
    const ObservedState back = parse_state(state_line(state));
    EXPECT_EQ(back.pixel, state.pixel);
    EXPECT_EQ(back.output_lines, 6);
    EXPECT_EQ(back.list_height, 160);
    EXPECT_EQ(back.focus, state.focus);
    EXPECT_EQ(back.list_rows.at(0).centre, (Point{636, 60}));
    EXPECT_EQ(back.engine_bits, state.engine_bits);
    EXPECT_EQ(back.box, state.box);
    EXPECT_EQ(back.pins, state.pins);
    // What a driver may leave out: focus, engine bits, boxes, list rows.
    const std::string lean_line =
        R"({"window_shown":true,"list_open":false,"selection":8,"pins":["0","1","2","3","4","5","6","7"],)"
        R"("pins_enabled":[false,false,false,false,false,false,false,false],"segments":"11111111",)"
        R"("codes":["","","",""],"output":""})";
    // The line has no "edits", so the main window's fields are required and present, while the
    // optional ones are missing and must come back empty.
    const ObservedState lean = parse_state(lean_line);
    EXPECT_FALSE(lean.focus);
    EXPECT_FALSE(lean.box);
    EXPECT_FALSE(lean.output_lines);
    EXPECT_FALSE(lean.list_height);
    EXPECT_FALSE(lean.pixel);
    // The number 1 is no JSON boolean, so the first field already refuses this line.
    const std::string wrong_types =
        R"({"window_shown":1,"list_open":false,"selection":8,"pins":[],)"
        R"("pins_enabled":[],"segments":"","codes":[],"output":""})";
    // Cuts the closing brace off the good line, adds a pixel and closes it again, so that the
    // pixel is the one thing that can be wrong.
    const auto with_pixel = [&](const char* pixel) {
        return lean_line.substr(0, lean_line.size() - 1) + R"(,"pixel":)" + pixel + "}";
    };
    EXPECT_EQ(parse_state(with_pixel("[0,0,255]")).pixel, (Rgb{0, 0, 255}));
    // Covers an empty line, cut JSON, an array in place of an object, missing fields and wrong
    // types. The pixels have too few channels, a channel just outside 0 .. 255 on either side, and
    // a string for the array.
    for (const std::string& bad :
         {std::string(), std::string("{"), std::string("[]"),
          std::string(R"({"window_shown":true})"), wrong_types, with_pixel("[0,0]"),
          with_pixel("[0,0,256]"), with_pixel("[-1,0,0]"), with_pixel(R"("blue")")})
        EXPECT_THROW(parse_state(bad), std::runtime_error) << bad;
}

TEST(StormProtocol, ControlsByNameAndTheClipboard) {
    ObservedState state = start_state();
    // The line break in the second text must survive the trip although the state travels as a
    // single line.
    state.edit_texts = {{"编辑框_内容", "12.34"}, {"编辑框_代码", "a\r\nb"}};
    state.combo_selections = {{"组合框_预设", 2}};
    state.enabled = {{"按钮_复制", true}, {"按钮_取消", false}};
    state.clipboard = "中";
    const ObservedState back = parse_state(state_line(state));
    EXPECT_EQ(back.edit_texts, state.edit_texts);
    EXPECT_EQ(back.combo_selections, state.combo_selections);
    EXPECT_EQ(back.enabled, state.enabled);
    EXPECT_EQ(back.clipboard, "中");
    // A clipboard that was not read is written as null and comes back empty, which differs from a
    // clipboard holding an empty text.
    EXPECT_FALSE(parse_state(state_line(start_state())).clipboard);
    // Another window's driver reports its controls by name and may leave out
    // the main window's fields; without "edits" they stay required.
    const ObservedState display = parse_state(
        R"({"window_shown":true,"list_open":true,"edits":{"编辑框_内容":"-5"},)"
        R"("combos":{"组合框_位数":3},"enabled":{"按钮_开始":false},"clipboard":null})");
    EXPECT_TRUE(display.list_open);
    EXPECT_EQ(display.edit_texts.at("编辑框_内容"), "-5");
    EXPECT_EQ(display.combo_selections.at("组合框_位数"), 3);
    EXPECT_FALSE(display.enabled.at("按钮_开始"));
    // The line leaves selection out, so the default -1 of ObservedState stays.
    EXPECT_EQ(display.selection, -1);
    EXPECT_FALSE(display.clipboard);
    // Each line has a valid window_shown and one fault further on. The fifth shows that a field
    // which may be left out is still checked when given: pins must have 8 entries.
    for (const char* bad :
         {R"({"window_shown":true,"edits":[]})", R"({"window_shown":true,"edits":{"a":1}})",
          R"({"window_shown":true,"edits":{},"combos":{"a":"1"}})",
          R"({"window_shown":true,"edits":{},"enabled":{"a":1}})",
          R"({"window_shown":true,"edits":{},"pins":["0"]})",
          R"({"window_shown":true,"edits":{},"clipboard":5})"})
        EXPECT_THROW(parse_state(bad), std::runtime_error) << bad;
}

// A driver whose window never changes: the first action that must change it
// ends the storm with a report that names the seed.
class FrozenWindow : public Driver {
  public:
    // Counts the action and does nothing else, so every later observe gives the same state.
    void perform(const Action&) override { ++inputs; }
    ObservedState observe() override { return start_state(); }
    int inputs = 0;
};

// The storm may take up to 50 steps but must end in failure, having sent at least one action. The
// space in "#1 " keeps the search from being met by "#10" or "#12".
TEST(StormProtocol, FirstDifferenceIsReportedWithTheSeed) {
    FrozenWindow driver;
    Storm storm(driver, 7);
    EXPECT_FALSE(storm.run(50));
    EXPECT_GT(driver.inputs, 0);
    EXPECT_NE(storm.report().find("seed 7"), std::string::npos) << storm.report();
    EXPECT_NE(storm.report().find("#1 "), std::string::npos) << storm.report();
}

// One answer is ready for two requests. The first observe has no earlier answer to hand out, so it
// sends a default Action, which is an observe at step 0, and reads the line. The second sends
// again and finds the input at its end.
TEST(StormProtocol, RemoteDriverExchangesLines) {
    std::istringstream answers(state_line(start_state()) + "\n");
    std::ostringstream actions;
    // RemoteDriver keeps references to both streams, so they are declared before it and outlive
    // it.
    RemoteDriver driver(answers, actions);
    EXPECT_EQ(driver.observe().selection, 8);
    EXPECT_EQ(actions.str(), "{\"do\":\"observe\",\"step\":0}\n");
    EXPECT_THROW(driver.observe(), std::runtime_error);  // the driver said no more
}

}  // namespace
}  // namespace kavelo::storm
