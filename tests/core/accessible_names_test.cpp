// The roles and names of the main window's controls, as a screen reader
// user would look for them: by the texts the window shows beside them.
#include "accessible_names.h"

#include <gtest/gtest.h>

#include <string>

#include "carried_description.h"
#include "gbk.h"

namespace kavelo {
namespace {

using test::gbk;

struct Expected {
    const char* control;  // UTF-8
    AccessibleRole role;
    const char* name;  // UTF-8
};

const Record& record(const WindowDescription& d, const char* name) {
    const Record* r = d.find(gbk(name));
    EXPECT_NE(r, nullptr) << name;
    return *r;
}

TEST(AccessibleNames, MainWindowControls) {
    const auto description = main_window_description();
    ASSERT_TRUE(description);
    const auto all = accessible_controls(*description);
    ASSERT_EQ(all.size(), description->records.size());
    const Expected expected[] = {
        {"按钮_确认", AccessibleRole::push_button, "确认"},
        {"按钮_修改", AccessibleRole::push_button, "修改"},
        {"按钮_生成断码表", AccessibleRole::push_button, "生成断码表"},
        {"编辑框1", AccessibleRole::text_box, "对应P口管脚 a"},
        {"编辑框2", AccessibleRole::text_box, "对应P口管脚 b"},
        {"编辑框7", AccessibleRole::text_box, "对应P口管脚 g"},
        {"编辑框8", AccessibleRole::text_box, "对应P口管脚 dp"},
        {"编辑框_共阴", AccessibleRole::text_box, "共阴段码 十六进制"},
        {"编辑框_共阴2", AccessibleRole::text_box, "共阴段码 二进制"},
        {"编辑框_共阳", AccessibleRole::text_box, "共阳段码 十六进制"},
        {"编辑框_共阳2", AccessibleRole::text_box, "共阳段码 二进制"},
        {"组合框1", AccessibleRole::combo_box, "显示字符"},
        {"编辑框_常用", AccessibleRole::text_box, "生成的段码表"},
        {"图形按钮1", AccessibleRole::toggle_button, "段 a"},
        {"图形按钮4", AccessibleRole::toggle_button, "段 d"},
        {"图形按钮7", AccessibleRole::toggle_button, "段 g"},
        {"图形按钮8", AccessibleRole::toggle_button, "段 dp"},
        {"标签1", AccessibleRole::none, ""},
        {"分组框3", AccessibleRole::none, ""},
        {"外形框1", AccessibleRole::none, ""},
        {"透明标签1", AccessibleRole::none, ""},
    };
    for (const Expected& e : expected) {
        const Record& r = record(*description, e.control);
        const auto i = static_cast<std::size_t>(&r - description->records.data());
        EXPECT_EQ(all.at(i).role, e.role) << e.control;
        EXPECT_EQ(all.at(i).name, gbk(e.name)) << e.control;
    }
    EXPECT_EQ(all.front().role, AccessibleRole::none);
    EXPECT_EQ(accessible_close_name(), gbk("关闭"));
    // Only the pin boxes stay readable while locked.
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].read_only_while_disabled,
                  !description->records[i].tag.empty() &&
                      description->records[i].kind == ControlKind::edit_box)
            << description->records[i].name;
}

TEST(AccessibleNames, SegmentButtonsArePressedExactlyWhenLit) {
    const auto description = main_window_description();
    ASSERT_TRUE(description);
    const auto all = accessible_controls(*description);
    const struct {
        const char* button;
        SegmentShape shape;
    } buttons[] = {{"图形按钮1", SegmentShape::hbar},
                   {"图形按钮2", SegmentShape::vbar},
                   {"图形按钮8", SegmentShape::dot}};
    for (const auto& b : buttons) {
        const Record& r = record(*description, b.button);
        const AccessibleControl& a =
            all.at(static_cast<std::size_t>(&r - description->records.data()));
        EXPECT_TRUE(accessible_pressed(a, segment_image(b.shape, true))) << b.button;
        EXPECT_FALSE(accessible_pressed(a, segment_image(b.shape, false))) << b.button;
    }
    // A control that is no toggle is never pressed.
    EXPECT_FALSE(accessible_pressed(all.front(), segment_image(SegmentShape::dot, true)));
}

// The rules hold for any description: a label's colon and spaces go, and a
// control without a label beside it has an empty name rather than a wrong one.
TEST(AccessibleNames, LabelsPairByRowWithinTheirContainer) {
    const std::string json = R"({
      "window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 300, "height": 200, "flags": 1, "text": ""},
      "controls": [
        {"name": "l1", "kind": "Label", "parent": "w", "left": 0, "top": 0, "width": 40, "height": 20, "flags": 1, "text": " Port: "},
        {"name": "e1", "kind": "EditBox", "parent": "w", "left": 50, "top": 5, "width": 40, "height": 20, "flags": 5, "text": ""},
        {"name": "e2", "kind": "EditBox", "parent": "w", "left": 50, "top": 60, "width": 40, "height": 20, "flags": 5, "text": ""},
        {"name": "l2", "kind": "Label", "parent": "w", "left": 200, "top": 60, "width": 40, "height": 20, "flags": 1, "text": "right"}
      ]})";
    std::string error;
    const auto d = parse_description(test::carried(json), &error);
    ASSERT_TRUE(d) << error;
    const auto all = accessible_controls(*d);
    EXPECT_EQ(all.at(2).name, "Port " + gbk("十六进制"));
    EXPECT_EQ(all.at(3).name, "");  // its only label stands to its right
}

}  // namespace
}  // namespace kavelo
