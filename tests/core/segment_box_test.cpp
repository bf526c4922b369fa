// The drawn digit from the keyboard: one Tab stop in reading order, arrows
// that walk the segments, Space that toggles, and where its focus mark goes.
#include "segment_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carried_description.h"
#include "focus_order.h"
#include "gbk.h"

namespace kavelo {
namespace {

using test::gbk;

std::size_t index(const WindowDescription& d, const char* name) {
    const Record* r = d.find(gbk(name));
    EXPECT_NE(r, nullptr) << name;
    return static_cast<std::size_t>(r - d.records.data());
}

class MainSegmentBox : public ::testing::Test {
  protected:
    void SetUp() override {
        auto d = main_window_description();
        ASSERT_TRUE(d);
        description = *d;
        auto b = segment_box(description);
        ASSERT_TRUE(b);
        box = *b;
    }
    std::size_t segment(const char* letter) const {
        static const std::vector<std::string> letters = {"a", "b", "c", "d", "e", "f", "g", "dp"};
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (letters[i] == letter) return box.segments.at(i);
        ADD_FAILURE() << letter;
        return 0;
    }
    WindowDescription description;
    SegmentBox box;
};

TEST_F(MainSegmentBox, HoldsTheEightButtonsInLetterOrder) {
    EXPECT_EQ(box.box, index(description, "外形框1"));
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string name = "图形按钮" + std::to_string(i + 1);
        EXPECT_EQ(box.segments.at(i), index(description, name.c_str())) << name;
        EXPECT_EQ(box.position(box.segments.at(i)), i);
    }
    EXPECT_FALSE(box.position(index(description, "编辑框1")));
}

// The digit stands top left: in the ring between the output box and the first
// code box, which stays first.
TEST_F(MainSegmentBox, IsOneTabStopInReadingOrderTheOthersUnchanged) {
    const std::vector<const char*> names = {
        "编辑框_共阴", "编辑框_共阴2", "组合框1", "编辑框_共阳", "编辑框_共阳2", "按钮_生成断码表",
        "按钮_修改",   "编辑框1",      "编辑框2", "编辑框3",     "编辑框4",      "编辑框5",
        "编辑框6",     "编辑框7",      "编辑框8", "按钮_确认",   "编辑框_常用",  "图形按钮1"};
    std::vector<std::size_t> expected;
    for (const char* n : names) expected.push_back(index(description, n));
    const auto order = tab_order(description);
    EXPECT_EQ(order, expected);
    // Tab leaves the box from whichever segment has the focus; Shift+Tab
    // from the first code box comes back to it.
    const auto any = [](std::size_t) { return true; };
    const std::size_t output = expected[expected.size() - 2];
    for (const std::size_t s : box.segments) {
        EXPECT_EQ(tab_stop_of(box, s), segment("a"));
        EXPECT_EQ(next_tab_stop(order, tab_stop_of(box, s), false, any), expected.front());
        EXPECT_EQ(next_tab_stop(order, tab_stop_of(box, s), true, any), output);
    }
    EXPECT_EQ(next_tab_stop(order, expected.front(), true, any), segment("a"));
    EXPECT_EQ(next_tab_stop(order, output, false, any), segment("a"));
    EXPECT_EQ(tab_stop_of(box, expected[3]), expected[3]);
    EXPECT_EQ(tab_stop_of(std::nullopt, segment("c")), segment("c"));
}

TEST_F(MainSegmentBox, ArrowsWalkTheLettersRoundSpaceToggles) {
    using A = SegmentKeyAnswer::Action;
    const struct {
        const char* from;
        SegmentKey key;
        A action;
        const char* to;
    } cases[] = {
        {"a", SegmentKey::right, A::move, "b"},   {"b", SegmentKey::down, A::move, "c"},
        {"g", SegmentKey::right, A::move, "dp"},  {"dp", SegmentKey::right, A::move, "a"},
        {"a", SegmentKey::left, A::move, "dp"},   {"c", SegmentKey::up, A::move, "b"},
        {"e", SegmentKey::home, A::move, "a"},    {"e", SegmentKey::end, A::move, "dp"},
        {"f", SegmentKey::space, A::toggle, "f"}, {"f", SegmentKey::other, A::pass_on, nullptr},
    };
    for (const auto& c : cases) {
        const SegmentKeyAnswer answer = segment_key_pressed(box, segment(c.from), {c.key});
        EXPECT_EQ(answer.action, c.action) << c.from;
        if (c.to != nullptr) {
            EXPECT_EQ(answer.to, segment(c.to)) << c.from;
        }
    }
    // With a modifier the key is a shortcut, not the box's; off the box nothing.
    for (const SegmentKeyPress press : {SegmentKeyPress{SegmentKey::space, true, false, false},
                                        SegmentKeyPress{SegmentKey::right, false, true, false},
                                        SegmentKeyPress{SegmentKey::left, false, false, true}})
        EXPECT_EQ(segment_key_pressed(box, segment("a"), press).action, A::pass_on);
    EXPECT_EQ(segment_key_pressed(box, index(description, "编辑框1"), {SegmentKey::space}).action,
              A::pass_on);
    // A held Space toggles once: its repeats are the box's, with nothing to do.
    const SegmentKeyPress held{SegmentKey::space, false, false, false, true};
    EXPECT_EQ(segment_key_pressed(box, segment("f"), held).action, A::keep);
    EXPECT_EQ(segment_key_pressed(box, segment("f"), held).to, segment("f"));
}

TEST_F(MainSegmentBox, FocusMarkRingsTheSegmentInsideTheBox) {
    // 图形按钮8, the point, stands at (132, 188), 13 x 13.
    EXPECT_EQ(segment_focus_rect(description, segment("dp")), (xp::PixelRect{131, 187, 146, 202}));
    // A segment at the box's edge keeps its mark inside the box.
    WindowDescription edge = description;
    edge.records[segment("a")].left = 0;
    edge.records[segment("a")].top = 0;
    EXPECT_EQ(segment_focus_rect(edge, segment("a")), (xp::PixelRect{0, 0, 71, 14}));
}

TEST(SegmentBoxOf, NeedsAllEightInOneShapeBox) {
    auto d = main_window_description();
    ASSERT_TRUE(d);
    WindowDescription moved = *d;
    moved.records[index(moved, "图形按钮3")].parent = gbk("窗口1");
    EXPECT_FALSE(segment_box(moved));
    WindowDescription missing = *d;
    missing.records[index(missing, "图形按钮8")].name = gbk("图形按钮9");
    EXPECT_FALSE(segment_box(missing));
    // Without it the Tab order is the focus flags' alone.
    EXPECT_EQ(tab_order(missing).size(), 17U);
}

}  // namespace
}  // namespace kavelo
