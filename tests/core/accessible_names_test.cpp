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

// One row of a test table. The control is looked up by its record name, and the role and name must
// be those at the same index in the list from accessible_controls(). The texts stand here in UTF-8
// and go through gbk() before they are compared, since the description and the accessible names
// hold GBK bytes.
struct Expected {
    const char* control;  // UTF-8
    AccessibleRole role;
    const char* name;  // UTF-8
};

// The name must belong to a record of d. The result refers to an element of d.records itself, not
// to a copy: callers subtract records.data() from its address to get the index, and the
// description must outlive the reference.
const Record& record(const WindowDescription& d, const char* name) {
    const Record* r = d.find(gbk(name));
    EXPECT_NE(r, nullptr) << name;
    return *r;
}

// The table picks out controls of each sort by name, while the last loop goes over all records, so
// a wrong read-only setting shows up on controls that have no row too.
TEST(AccessibleNames, MainWindowControls) {
    const auto description = main_window_description();
    ASSERT_TRUE(description);
    const auto all = accessible_controls(*description);
    // The list has one entry for each record in the same order. The tests below use a record's
    // index to reach its accessible entry, so a different size ends the test here.
    ASSERT_EQ(all.size(), description->records.size());
    // The pin boxes share one label text and differ by their segment letter, and the two boxes
    // beside a code label differ by hexadecimal and binary. Labels, frames and outlines have the
    // role none and an empty name, as their texts serve to name other controls.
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
        // The distance from the start of the records is the index of r. It holds only because
        // record() gives back a reference into this very vector.
        const auto i = static_cast<std::size_t>(&r - description->records.data());
        EXPECT_EQ(all.at(i).role, e.role) << e.control;
        EXPECT_EQ(all.at(i).name, gbk(e.name)) << e.control;
    }
    // Entry 0 belongs to the window's own record, which stands before its controls.
    EXPECT_EQ(all.front().role, AccessibleRole::none);
    // The name for closing belongs to no record, so it has a function of its own and no row in the
    // table.
    EXPECT_EQ(accessible_close_name(), gbk("关闭"));
    // Only the pin boxes stay readable while locked.
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].read_only_while_disabled,
                  !description->records[i].tag.empty() &&
                      description->records[i].kind == ControlKind::edit_box)
            << description->records[i].name;
}

// The pressed state is not kept in the accessible entry. It is worked out from the entry and the
// picture passed in, so the same entry must give both answers.
TEST(AccessibleNames, SegmentButtonsArePressedExactlyWhenLit) {
    const auto description = main_window_description();
    ASSERT_TRUE(description);
    const auto all = accessible_controls(*description);
    // One button for each shape a segment is drawn with, as every shape has its own pair of lit
    // and unlit pictures.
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
        // The shape stays the same and only the lit flag changes, so the answer must come from the
        // flag and not from the shape.
        EXPECT_TRUE(accessible_pressed(a, segment_image(b.shape, true))) << b.button;
        EXPECT_FALSE(accessible_pressed(a, segment_image(b.shape, false))) << b.button;
    }
    // A control that is no toggle is never pressed.
    EXPECT_FALSE(accessible_pressed(all.front(), segment_image(SegmentShape::dot, true)));
}

// The rules hold for any description: a label's colon and spaces go, and a
// control without a label beside it has an empty name rather than a wrong one.
TEST(AccessibleNames, LabelsPairByRowWithinTheirContainer) {
    // The records get the indices 0 w, 1 l1, 2 e1, 3 e2, 4 l2, 5 e3, 6 l3 and 7 e4. The box e1
    // stands 5 lower than its label l1, so a row is a matter of overlap and not of equal tops. The
    // box e3 stands on that same row but comes after e2 and l2 in the list, so pairing must go by
    // place and not by order.
    const std::string json = R"({
      "window": {"name": "w", "kind": "window", "left": 0, "top": 0, "width": 300, "height": 200, "flags": 1, "text": ""},
      "controls": [
        {"name": "l1", "kind": "Label", "parent": "w", "left": 0, "top": 0, "width": 40, "height": 20, "flags": 1, "text": " Port: "},
        {"name": "e1", "kind": "EditBox", "parent": "w", "left": 50, "top": 5, "width": 40, "height": 20, "flags": 5, "text": ""},
        {"name": "e2", "kind": "EditBox", "parent": "w", "left": 50, "top": 60, "width": 40, "height": 20, "flags": 5, "text": ""},
        {"name": "l2", "kind": "Label", "parent": "w", "left": 200, "top": 60, "width": 40, "height": 20, "flags": 1, "text": "right"},
        {"name": "e3", "kind": "EditBox", "parent": "w", "left": 100, "top": 5, "width": 40, "height": 20, "flags": 5, "text": ""},
        {"name": "l3", "kind": "Label", "parent": "w", "left": 0, "top": 120, "width": 40, "height": 20, "flags": 1, "text": "Clock："},
        {"name": "e4", "kind": "EditBox", "parent": "w", "left": 50, "top": 120, "width": 40, "height": 20, "flags": 5, "text": ""}
      ]})";
    std::string error;
    const auto d = parse_description(test::carried(json), &error);
    ASSERT_TRUE(d) << error;
    const auto all = accessible_controls(*d);
    // Two boxes on a label's row are told apart; a box alone takes its name.
    EXPECT_EQ(all.at(2).name, "Port " + gbk("十六进制"));
    // Index 5 is e3 at left 100, to the right of e1 at left 50: the left box of the pair is the
    // hexadecimal one, the right box the binary one.
    EXPECT_EQ(all.at(5).name, "Port " + gbk("二进制"));
    // The colon dropped here is the full-width one, two bytes in GBK, while the label of the first
    // row ends in an ASCII colon and a space.
    EXPECT_EQ(all.at(7).name, "Clock");
    // The box e2 covers 60 to 80 from the top. The labels l1 (0 to 20) and l3 (120 to 140) are on
    // other rows, and l2 starts at 200, past the box's right edge at 90.
    EXPECT_EQ(all.at(3).name, "");  // its only label stands to its right
}

// The designer's window: each of its controls named, every box and list by
// the label before it, the buttons by their captions, the drawn digit's
// segments as in the main window, the preview a picture and no button.
TEST(AccessibleNames, DisplayWindowControls) {
    const auto description = display_window_description();
    ASSERT_TRUE(description);
    const auto all = accessible_controls(*description);
    // A role of none does not mean an empty name here: the preview has a name although it cannot
    // be operated. Each control may have one row only, because the count at the end relies on it.
    const Expected expected[] = {
        {"组合框_预设", AccessibleRole::combo_box, "预设"},
        {"组合框_共阴共阳", AccessibleRole::combo_box, "共阴/共阳"},
        {"组合框_位数", AccessibleRole::combo_box, "位数"},
        {"编辑框_段接线", AccessibleRole::text_box, "段接线"},
        {"组合框_位选方式", AccessibleRole::combo_box, "位选方式"},
        {"编辑框_位选引脚", AccessibleRole::text_box, "位选引脚"},
        {"组合框_位序", AccessibleRole::combo_box, "位序"},
        {"组合框_翻转", AccessibleRole::combo_box, "翻转"},
        {"组合框_镜像", AccessibleRole::combo_box, "镜像"},
        {"编辑框_晶振", AccessibleRole::text_box, "晶振(MHz)"},
        {"组合框_机器周期", AccessibleRole::combo_box, "机器周期"},
        {"编辑框_刷新率", AccessibleRole::text_box, "刷新率(Hz)"},
        {"组合框_定时器", AccessibleRole::combo_box, "定时器"},
        {"编辑框_实际刷新率", AccessibleRole::text_box, "实际刷新率"},
        {"编辑框_重装值", AccessibleRole::text_box, "重装值"},
        {"编辑框_CPU占用", AccessibleRole::text_box, "CPU 占用"},
        {"编辑框_节拍", AccessibleRole::text_box, "节拍"},
        {"编辑框_提示", AccessibleRole::text_box, "提示"},
        {"编辑框_字符", AccessibleRole::text_box, "字符"},
        {"按钮_添加", AccessibleRole::push_button, "添加"},
        {"按钮_删除", AccessibleRole::push_button, "删除"},
        {"编辑框_已有字形", AccessibleRole::text_box, "已有字形"},
        {"图形按钮1", AccessibleRole::toggle_button, "段 a"},
        {"图形按钮2", AccessibleRole::toggle_button, "段 b"},
        {"图形按钮3", AccessibleRole::toggle_button, "段 c"},
        {"图形按钮4", AccessibleRole::toggle_button, "段 d"},
        {"图形按钮5", AccessibleRole::toggle_button, "段 e"},
        {"图形按钮6", AccessibleRole::toggle_button, "段 f"},
        {"图形按钮7", AccessibleRole::toggle_button, "段 g"},
        {"图形按钮8", AccessibleRole::toggle_button, "段 dp"},
        {"编辑框_显示内容", AccessibleRole::text_box, "显示内容"},
        {"图形按钮_预览", AccessibleRole::none, "预览"},
        {"组合框_速度", AccessibleRole::combo_box, "慢动作扫描"},
        {"按钮_开始扫描", AccessibleRole::push_button, "开始"},
        {"按钮_停止扫描", AccessibleRole::push_button, "停止"},
        {"组合框_消隐", AccessibleRole::combo_box, "消隐"},
        {"按钮_开始向导", AccessibleRole::push_button, "开始向导"},
        {"按钮_上一步", AccessibleRole::push_button, "上一步"},
        {"按钮_取消向导", AccessibleRole::push_button, "取消"},
        {"组合框_亮的位", AccessibleRole::combo_box, "亮的是"},
        {"编辑框_向导", AccessibleRole::text_box, "向导"},
        {"组合框_语言", AccessibleRole::combo_box, "语言"},
        {"组合框_内容", AccessibleRole::combo_box, "内容"},
        {"组合框_文件", AccessibleRole::combo_box, "文件"},
        {"编辑框_代码", AccessibleRole::text_box, "代码"},
        {"编辑框_命令行", AccessibleRole::text_box, "命令行"},
        {"按钮_复制", AccessibleRole::push_button, "复制"},
        {"按钮_保存", AccessibleRole::push_button, "保存"},
        {"编辑框_状态", AccessibleRole::text_box, "状态"},
        {"按钮_恢复默认", AccessibleRole::push_button, "恢复默认"},
    };
    // Asks the record's kind and not the accessible role, so a control that was given a wrong role
    // still counts.
    const auto operated_kind = [](ControlKind kind) {
        return kind == ControlKind::edit_box || kind == ControlKind::combo_box ||
               kind == ControlKind::button || kind == ControlKind::picture_button;
    };
    std::size_t operated = 0;
    for (const Expected& e : expected) {
        const Record& r = record(*description, e.control);
        const auto i = static_cast<std::size_t>(&r - description->records.data());
        EXPECT_EQ(all.at(i).role, e.role) << e.control;
        EXPECT_EQ(all.at(i).name, gbk(e.name)) << e.control;
        if (operated_kind(r.kind)) ++operated;
    }
    // The table names every control of the window that is no label or frame.
    std::size_t controls = 0;
    for (const Record& r : description->records)
        if (operated_kind(r.kind)) ++controls;
    // A box, list or button added to the window without a row raises only the second count, and
    // the test fails until the table names it. A repeated row could make up for a missing one.
    EXPECT_EQ(operated, controls);
}

}  // namespace
}  // namespace kavelo
