/*
 * Checks how window descriptions are loaded, on the main window's and the display window's own and
 * on small ones written here as JSON. shipped() loads the main window afresh for each test that
 * needs it, and its records are compared with the tables of expected_controls.h, first by position
 * and then by name. For the others, valid_json() builds a description with one control, carried()
 * turns it into CBOR with GBK texts, and parse_description() must accept it or return nothing. The
 * scroll bar rules are tried on hand-made records and on the loaded boxes. No test leaves state
 * behind for another.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "carried_description.h"
#include "description.h"
#include "edit_box_scrolling.h"
#include "expected_controls.h"
#include "gbk.h"

namespace kavelo::test {
namespace {

using Json = nlohmann::json;

// A failed load is reported with the loader's own error text and yields an empty description.
// Tests that index the records therefore assert their number first.
WindowDescription shipped() {
    std::string error;
    auto description = main_window_description(&error);
    EXPECT_TRUE(description) << error;
    return description.value_or(WindowDescription{});
}

// The 44 records are the window's own and 43 controls. The place and size are compared as one
// tuple, so a failure prints all four numbers together.
TEST(Description, WindowRecord) {
    const WindowDescription d = shipped();
    ASSERT_EQ(d.records.size(), 44U);
    const Record& w = d.window();
    EXPECT_EQ(w.kind, ControlKind::window);
    EXPECT_EQ(w.text, "Kavelo v1.0   Kavelo " + gbk("开发组"));
    EXPECT_EQ(std::make_tuple(w.left, w.top, w.width, w.height), std::make_tuple(50, 50, 725, 395));
    EXPECT_EQ(w.flags, flag_visible);
    EXPECT_TRUE(w.centred);
    EXPECT_FALSE(w.resizable);
    EXPECT_FALSE(w.minimise_button);
    EXPECT_FALSE(w.maximise_button);
    EXPECT_TRUE(w.esc_closes);
    EXPECT_EQ(w.background.kind, Background::Kind::face);
    EXPECT_EQ(w.events, (std::map<int, std::string>{{0, "main_window_created"}}));
}

// The order is part of what is checked: control i of the table must be record i + 1, because
// record 0 is the window. A control moved within the description fails here even if its fields are
// unchanged.
TEST(Description, ControlsInDescriptionOrder) {
    const WindowDescription d = shipped();
    ASSERT_EQ(d.records.size(), kExpectedControls.size() + 1);
    for (std::size_t i = 0; i < kExpectedControls.size(); ++i) {
        const ExpectedControl& e = kExpectedControls[i];
        const Record& r = d.records[i + 1];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(r.name, gbk(e.name));
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_EQ(r.parent, gbk(e.parent));
        EXPECT_EQ(std::make_tuple(r.left, r.top, r.width, r.height),
                  std::make_tuple(e.left, e.top, e.width, e.height));
        EXPECT_EQ(r.flags, e.flags);
        // The table's text column means something different for each kind: the picture's name for
        // a picture button, the selected entry for a combo box, and otherwise the control's text.
        // A null there leaves the text unchecked in this test.
        if (e.kind == ControlKind::picture_button) {
            EXPECT_EQ(r.picture, e.text);
            EXPECT_EQ(r.transparent_colour, (Rgb{255, 255, 255}));
        } else if (e.kind == ControlKind::combo_box) {
            // Checked before the cast, as a negative selection would turn into a huge unsigned
            // index and at() would throw.
            ASSERT_GE(r.selected, 0);
            EXPECT_EQ(r.items.at(static_cast<std::size_t>(r.selected)), e.text);
        } else if (e.text != nullptr) {
            EXPECT_EQ(r.text, gbk(e.text));
        }
        // An empty handler in the table means that the record must have no events at all.
        // Otherwise there must be exactly one, under the key 0, so an extra event fails too.
        if (*e.handler == '\0') {
            EXPECT_TRUE(r.events.empty());
        } else {
            EXPECT_EQ(r.events, (std::map<int, std::string>{{0, e.handler}}));
        }
        // Only the pin boxes carry tags.
        const bool pin_box =
            r.kind == ControlKind::edit_box && r.name.size() == gbk("编辑框1").size();
        // A pin box is told by the length of its name: three Chinese characters of two bytes each
        // and one digit make 7 bytes. The other edit boxes have longer names, such as 编辑框_常用 with
        // 11 bytes.
        EXPECT_EQ(r.tag.empty(), !pin_box);
    }
}

// Covers the fields that belong to certain kinds of control, which the table of all controls has
// no columns for. Controls are found by name here, so their order does not matter.
TEST(Description, KindSettings) {
    const WindowDescription d = shipped();
    for (const ExpectedFont& f : kExpectedFonts) {
        const Record* r = d.find(gbk(f.name));
        ASSERT_NE(r, nullptr) << f.name;
        // The default GUI font is "no font of its own".
        if (r->font) {
            EXPECT_EQ(r->font->face, gbk(f.face)) << f.name;
            EXPECT_EQ(r->font->pixel_height, f.pixel_height) << f.name;
        } else {
            // A record without a font has nothing to compare, so the table's row itself must then
            // say 宋体 at 12 pixels. Any other font expected for such a control is a failure.
            EXPECT_EQ(std::string(f.face) + std::to_string(f.pixel_height), "宋体12") << f.name;
        }
    }
    // The digit can be added after the conversion because ASCII characters are the same single
    // bytes in GBK. Each box's tag is its own number, so 编辑框3 carries "3".
    for (int i = 1; i <= 8; ++i) {
        const Record* pin = d.find(gbk("编辑框") + std::to_string(i));
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->tag, std::to_string(i));
        EXPECT_EQ(pin->max_length, 1);
        EXPECT_EQ(pin->align, HAlign::centre);
        EXPECT_FALSE(pin->multi_line);
    }
    const Record* output = d.find(gbk("编辑框_常用"));
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->multi_line);
    // The box holds 467 bytes with a maximum length of 0, so 0 cannot be a limit on its text,
    // unlike the 1 of the pin boxes.
    EXPECT_EQ(output->max_length, 0);
    EXPECT_EQ(output->text, expected_output_text());
    // Counts bytes, not characters: a Chinese character takes two of them in GBK.
    EXPECT_EQ(output->text.size(), 467U);

    const Record* combo = d.find(gbk("组合框1"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->items, (std::vector<Text>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                               "A", "b", "c", "d", "E", "F"}));
    // The selection is an index from 0. As the list runs from 0 to F in order, the index equals
    // the digit's value, and 8 selects "8".
    EXPECT_EQ(combo->selected, 8);
    EXPECT_EQ(combo->open_height, 160);

    const Record* shape = d.find(gbk("外形框1"));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->outline_colour, (Rgb{192, 192, 192}));
    EXPECT_EQ(shape->outline_width, 1);
    EXPECT_EQ(shape->fill, (Rgb{255, 255, 255}));

    EXPECT_EQ(d.find(gbk("标签4"))->align, HAlign::right);
    EXPECT_EQ(d.find(gbk("标签5"))->align, HAlign::right);
    EXPECT_EQ(d.find(gbk("标签6"))->align, HAlign::left);
    EXPECT_EQ(d.find(gbk("标签1"))->background.kind, Background::Kind::face);
    EXPECT_EQ(d.find(gbk("透明标签1"))->background.kind, Background::Kind::none);
}

// A valid one-control description to break one field at a time.
std::string valid_json(const std::string& control_fields) {
    // The extra fields go right behind the last valid one, so they must be empty or start with a
    // comma. A field that is already there may be given again: the later value replaces the
    // earlier one, which is how a case changes the kind, the width or the name.
    return R"({"window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 100,
               "height": 100, "flags": 1},
              "controls": [{"name": "c", "kind": "Label", "parent": "w", "left": 1, "top": 2,
                            "width": 3, "height": 4, "flags": 1)" +
           control_fields + "}]}";
}

TEST(Description, CarriesItsTextsInGbk) {
    const auto d = parse_description(carried(valid_json(R"(, "text": "共阴“0x3F”€")")));
    ASSERT_TRUE(d);
    // The expected bytes are b9b2 and d2f5 for the two characters, a1b0 and a1b1 for the quotation
    // marks, and the single byte 80 for the euro sign. The literal is split before 0x3F because a
    // hex escape takes in all hex digits that follow, so the 0 would become part of \xb0.
    EXPECT_EQ(d->records.at(1).text,
              "\xb9\xb2\xd2\xf5\xa1\xb0"
              "0x3F\xa1\xb1\x80");
}

TEST(Description, EditBoxReadOnlyAndLive) {
    const auto plain = parse_description(carried(valid_json(R"(, "kind": "EditBox")")));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->records.at(1).read_only);
    EXPECT_FALSE(plain->records.at(1).live);
    const auto both = parse_description(
        carried(valid_json(R"(, "kind": "EditBox", "read_only": true, "live": true)")));
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->records.at(1).read_only);
    EXPECT_TRUE(both->records.at(1).live);
    // These cases keep the kind Label, so a value that is not a boolean is refused even on a
    // control that is no edit box.
    for (const char* bad : {R"(, "read_only": 1)", R"(, "live": "yes")"})
        EXPECT_FALSE(parse_description(carried(valid_json(bad)))) << bad;
}

// The two defaults differ: a box that says nothing wraps its text and has no scroll bars. The
// second description turns both around, so neither value can come from a default.
TEST(Description, EditBoxWrapAndScrollBars) {
    const auto plain = parse_description(carried(valid_json(R"(, "kind": "EditBox")")));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->records.at(1).wrap);
    EXPECT_FALSE(plain->records.at(1).scroll_bars);
    const auto code = parse_description(carried(valid_json(
        R"(, "kind": "EditBox", "multi_line": true, "wrap": false, "scroll_bars": true)")));
    ASSERT_TRUE(code);
    EXPECT_FALSE(code->records.at(1).wrap);
    EXPECT_TRUE(code->records.at(1).scroll_bars);
    // Each bad value is paired with the quoted field name that the error must contain. Numbers,
    // strings, null and a list around a boolean all count as wrong types.
    const std::pair<const char*, const char*> bad_cases[] = {
        {R"(, "wrap": 0)", "\"wrap\""},
        {R"(, "wrap": "false")", "\"wrap\""},
        {R"(, "scroll_bars": null)", "\"scroll_bars\""},
        {R"(, "scroll_bars": [true])", "\"scroll_bars\""},
    };
    for (const auto& [bad, field] : bad_cases) {
        std::string error;
        EXPECT_FALSE(parse_description(carried(valid_json(bad)), &error)) << bad;
        EXPECT_NE(error.find(field), std::string::npos) << error;
        // The message must also say which control is at fault, so that the place can be found in a
        // long description. The only control here is called control 1.
        EXPECT_NE(error.find("control 1"), std::string::npos) << error;
    }
}

// The lines of a box as every back end lays them out.
TEST(Description, EditBoxScrollingOfEachKindOfBox) {
    struct Case {
        bool multi_line, wrap, scroll_bars;
        // The three values are, in order, whether the text wraps, the horizontal bar and the
        // vertical bar. A multi-line box with bars that does not wrap gives {false, true, true}.
        EditBoxScrolling expected;
    };
    const Case cases[] = {
        // One line scrolls sideways by itself, whatever the record says.
        {false, true, false, {false, false, false}},
        {false, false, true, {false, false, false}},
        // Today's multi-line box: wrapped, no bars (the main window's output box).
        {true, true, false, {true, false, false}},
        // A wrapped text is never wider than the box: a vertical bar only.
        {true, true, true, {true, false, true}},
        {true, false, false, {false, false, false}},
        // The designer's code box.
        {true, false, true, {false, true, true}},
    };
    // Only the kind and the three flags are set, and the rest of the record keeps its defaults, so
    // the result can depend on nothing else that the case would have to mention.
    for (const Case& c : cases) {
        Record r;
        r.kind = ControlKind::edit_box;
        r.multi_line = c.multi_line;
        r.wrap = c.wrap;
        r.scroll_bars = c.scroll_bars;
        EXPECT_EQ(edit_box_scrolling(r), c.expected) << c.multi_line << c.wrap << c.scroll_bars;
    }
}

// The main window's boxes keep today's layout; the designer's code boxes
// show long lines whole, with scroll bars.
TEST(Description, ShippedBoxesWrapAsTheirWindowsNeed) {
    // The description returned by shipped() lives until the loop ends because records is a data
    // member of it. Reached through a function that returns a reference, it could be gone before
    // the first step. The loop takes in labels and the window too, which must keep the defaults.
    for (const Record& r : shipped().records) {
        EXPECT_TRUE(r.wrap) << r.name;
        EXPECT_FALSE(r.scroll_bars) << r.name;
    }
    std::string error;
    const auto display = display_window_description(&error);
    ASSERT_TRUE(display) << error;
    for (const char* name : {"编辑框_代码", "编辑框_命令行"}) {
        const Record* box = display->find(gbk(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(edit_box_scrolling(*box), (EditBoxScrolling{false, true, true})) << name;
    }
    // The hint box is the counterpart in the same window: its text must wrap, so the setting of
    // the code boxes is not one for the whole window.
    EXPECT_TRUE(edit_box_scrolling(*display->find(gbk("编辑框_提示"))).wraps);
}

TEST(Description, DisplayWindowShipsToo) {
    std::string error;
    const auto d = display_window_description(&error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->window().text, "Kavelo " + gbk("整屏设计"));
}

TEST(Description, MalformedDescriptionsAreLoadFailures) {
    // The unchanged description must load. Otherwise the cases below that add one field could fail
    // for a reason they all share and would prove nothing.
    ASSERT_TRUE(parse_description(carried(valid_json(""))));
    // Each text must be well-formed JSON, since carried() parses it before the loader sees it.
    // Some faults lie between records: a control that is its own parent, two group boxes that are
    // each other's parent, or a name already used by the window. With one item the only valid
    // index is 0, so a selection of 1 is out of range.
    const std::string json_cases[] = {
        "[1, 2]",
        R"({"window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 1, "height": 1, "flags": 1}})",
        R"({"window": {"name": "w", "kind": "Label", "left": 0, "top": 0, "width": 1, "height": 1, "flags": 1}, "controls": []})",
        valid_json(R"(, "kind": "Slider")"),
        valid_json(R"(, "flags": 8)"),
        valid_json(R"(, "width": -1)"),
        valid_json(R"(, "width": 1.5)"),
        valid_json(R"(, "width": 1e300)"),
        valid_json(R"(, "width": "3")"),
        valid_json(R"(, "parent": "nobody")"),
        valid_json(R"(, "parent": "c")"),
        valid_json(R"(, "name": "w")"),
        valid_json(R"(, "name": "")"),
        valid_json(R"(, "text": 5)"),
        valid_json(R"(, "text_colour": [0, 0, 256])"),
        valid_json(R"(, "text_colour": [0, 0])"),
        valid_json(R"(, "background": "blue")"),
        valid_json(R"(, "align": "middle")"),
        valid_json(R"(, "font": {"face": "x"})"),
        valid_json(R"(, "font": {"face": "x", "height": 0})"),
        valid_json(R"(, "items": ["a"], "selected": 1)"),
        valid_json(R"(, "items": [1])"),
        valid_json(R"(, "events": {"click": "h"})"),
        valid_json(R"(, "events": {"0": 1})"),
        valid_json(R"(, "kind": "window")"),
        R"({"window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 9, "height": 9, "flags": 1},
            "controls": [
              {"name": "a", "kind": "GroupBox", "parent": "b", "left": 0, "top": 0, "width": 1, "height": 1, "flags": 1},
              {"name": "b", "kind": "GroupBox", "parent": "a", "left": 0, "top": 0, "width": 1, "height": 1, "flags": 1}]})",
        // The Tab order's groups: a list of the window's group boxes, each once.
        R"({"window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 9, "height": 9, "flags": 1, "tab_groups": "g"},
            "controls": [{"name": "g", "kind": "GroupBox", "parent": "w", "left": 0, "top": 0, "width": 1, "height": 1, "flags": 1}]})",
        R"({"window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 9, "height": 9, "flags": 1, "tab_groups": ["g", "g"]},
            "controls": [{"name": "g", "kind": "GroupBox", "parent": "w", "left": 0, "top": 0, "width": 1, "height": 1, "flags": 1}]})",
        R"({"window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 9, "height": 9, "flags": 1, "tab_groups": ["l"]},
            "controls": [{"name": "l", "kind": "Label", "parent": "w", "left": 0, "top": 0, "width": 1, "height": 1, "flags": 1}]})",
        R"({"window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 9, "height": 9, "flags": 1, "tab_groups": ["nobody"]},
            "controls": []})",
    };
    std::vector<std::string> cases;
    for (const std::string& json : json_cases) cases.push_back(carried(json));
    // Bytes that are no CBOR at all: nothing, a cut text, a stray break.
    const std::string whole = carried(valid_json(""));
    // Added after the conversion, because carried() can only produce valid CBOR.
    cases.insert(cases.end(), {"", whole.substr(0, whole.size() / 2), "\xff"});
    for (const std::string& cbor : cases) {
        // A fresh string for each case, so that a message left by the one before cannot pass for
        // this one's. Every refusal must come with some text, whether the fault lies in a field or
        // in the bytes.
        std::string error;
        EXPECT_FALSE(parse_description(cbor, &error)) << testing::PrintToString(cbor);
        EXPECT_FALSE(error.empty()) << testing::PrintToString(cbor);
    }
}

}  // namespace
}  // namespace kavelo::test
