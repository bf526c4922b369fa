// The designer window's layout as data: within the size a classroom's screen
// shows, every control inside its container and clear of its neighbours,
// and Tab going through one group after the other.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "description.h"
#include "focus_order.h"
#include "gbk.h"

namespace kavelo::test {
namespace {

WindowDescription shipped() {
    std::string error;
    auto d = display_window_description(&error);
    EXPECT_TRUE(d) << error;
    return d.value_or(WindowDescription{});
}

bool overlap(const Record& a, const Record& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(DisplayWindowLayout, FitsAndNothingOverlaps) {
    const WindowDescription d = shipped();
    ASSERT_FALSE(d.records.empty());
    const Record& w = d.window();
    EXPECT_LE(w.width, 1000);
    EXPECT_LE(w.height, 700);
    EXPECT_EQ(w.text, "Kavelo " + gbk("整屏设计"));
    // The frame's title bar and borders take about 30 by 8 pixels.
    constexpr int kFrameHeight = 30;
    constexpr int kFrameWidth = 8;
    for (std::size_t i = 1; i < d.records.size(); ++i) {
        const Record& r = d.records[i];
        const Record* parent = d.find(r.parent);
        ASSERT_NE(parent, nullptr) << r.name;
        const int room_width = parent == &w ? w.width - kFrameWidth : parent->width;
        const int room_height = parent == &w ? w.height - kFrameHeight : parent->height;
        EXPECT_GE(r.left, 0) << r.name;
        EXPECT_GE(r.top, 0) << r.name;
        EXPECT_LE(r.left + r.width, room_width) << r.name;
        EXPECT_LE(r.top + r.height, room_height) << r.name;
        // The drawn digit's bars overlap at their corners, as in the main
        // window: a button there is the shape of its picture.
        if (r.kind == ControlKind::picture_button && parent->kind == ControlKind::shape_box)
            continue;
        for (std::size_t j = i + 1; j < d.records.size(); ++j) {
            if (d.records[j].parent == r.parent) {
                EXPECT_FALSE(overlap(r, d.records[j])) << r.name << " / " << d.records[j].name;
            }
        }
    }
}

TEST(DisplayWindowLayout, TabGoesThroughOneGroupAfterTheOther) {
    const WindowDescription d = shipped();
    // In the order of work: the board, what it shows, own glyphs on the drawn
    // digit (one stop), the wiring finder, which the digit answers, the code.
    const std::vector<const char*> expected = {
        "组合框_预设",     "组合框_共阴共阳",   "组合框_位数",     "编辑框_段接线",
        "组合框_位选方式", "编辑框_位选引脚",   "组合框_位序",     "组合框_翻转",
        "组合框_镜像",     "编辑框_晶振",       "组合框_机器周期", "编辑框_刷新率",
        "组合框_定时器",   "编辑框_实际刷新率", "编辑框_重装值",   "编辑框_CPU占用",
        "编辑框_节拍",     "编辑框_提示",       "编辑框_显示内容", "组合框_速度",
        "按钮_开始扫描",   "按钮_停止扫描",     "组合框_消隐",     "图形按钮1",
        "编辑框_字符",     "按钮_添加",         "按钮_删除",       "编辑框_已有字形",
        "按钮_开始向导",   "按钮_上一步",       "按钮_取消向导",   "组合框_亮的位",
        "编辑框_向导",     "组合框_语言",       "组合框_内容",     "组合框_文件",
        "编辑框_代码",     "编辑框_命令行",     "按钮_复制",       "按钮_保存",
        "编辑框_状态",     "按钮_恢复默认"};
    std::vector<Text> order;
    for (const std::size_t i : tab_order(d)) order.push_back(d.records[i].name);
    std::vector<Text> names;
    for (const char* n : expected) names.push_back(gbk(n));
    EXPECT_EQ(order, names);
}

// What screen readers read out as the handlers write it: the short boxes
// (the figures, the warnings, the finder's question, the code's status line),
// never the code box or the command line, whose every change would read out
// a whole table.
TEST(DisplayWindowLayout, OnlyTheShortBoxesAreLive) {
    const WindowDescription d = shipped();
    std::set<Text> live;
    for (const Record& r : d.records) {
        if (!r.live) continue;
        live.insert(r.name);
        EXPECT_TRUE(r.read_only) << r.name;
    }
    std::set<Text> expected;
    for (const char* n : {"编辑框_提示", "编辑框_向导", "编辑框_实际刷新率", "编辑框_重装值",
                          "编辑框_CPU占用", "编辑框_节拍", "编辑框_状态"})
        expected.insert(gbk(n));
    EXPECT_EQ(live, expected);
}

// The 预设 combo lists board/presets' boards in their order, then 自定义,
// as the handlers take its items.
TEST(DisplayWindowLayout, PresetItemsNameTheBoards) {
    const WindowDescription d = shipped();
    const Record* presets = d.find(gbk("组合框_预设"));
    ASSERT_NE(presets, nullptr);
    const std::vector<std::string> boards = {"direct",        "decoder",  "two-latch",
                                             "decoder-latch", "shift595", "decoder-enable"};
    ASSERT_EQ(presets->items.size(), boards.size() + 1);
    for (std::size_t i = 0; i < boards.size(); ++i)
        EXPECT_TRUE(presets->items[i].starts_with(boards[i] + "  ")) << boards[i];
    EXPECT_EQ(presets->items.back(), gbk("自定义"));
}

}  // namespace
}  // namespace kavelo::test
