// The focus after message boxes: a box takes it, and once the last box of a
// run has closed the core gives it back to the control that had it when the
// first one opened, or, when that one cannot take it now, to the first of the
// Tab order that can.
#include <gtest/gtest.h>

#include "memory_main_window.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using memory::ShownBox;
using memory::Style;

using BoxFocus = BothStyles;

TEST_P(BoxFocus, ComesBackToTheControlThatHadIt) {
    open();
    native().focus(gbk("按钮_生成断码表"));
    ASSERT_EQ(focused(), gbk("按钮_生成断码表"));
    Text while_up = "unset";
    platform().while_box_up = [&](const ShownBox&) { while_up = focused(); };
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    if (GetParam() == Style::browser) while_up = focused();
    EXPECT_EQ(while_up, "");
    answer_box();
    EXPECT_EQ(focused(), gbk("按钮_生成断码表"));
}

// Disabled or hidden while the box was up: the first of the Tab order that
// can take it gets it, not a neighbour of the control that had it.
TEST_P(BoxFocus, GoesToTheFirstOfTheTabOrderWhenTheControlCannotTakeItBack) {
    const struct {
        const char* had;
        const char* changed;
        int property;
        const char* expected;
    } cases[] = {
        {"按钮_生成断码表", "按钮_生成断码表", prop_disabled, "编辑框_共阴"},
        // Its group box hidden: 共阴2 beside it cannot have it either.
        {"编辑框_共阴", "分组框1", prop_visible, "组合框1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.had);
        open();
        native().focus(gbk(c.had));
        const auto take_it_away = [&] {
            window->set_property(gbk(c.changed), c.property, c.property == prop_disabled);
        };
        platform().while_box_up = [&](const ShownBox&) { take_it_away(); };
        message_box(gbk("管脚定义重复！"), gbk("错误！"));
        if (GetParam() == Style::browser) take_it_away();
        answer_box();
        EXPECT_EQ(focused(), gbk(c.expected));
    }
}

// Where the focus was when the first box opened counts, and it comes back
// only once the last one has closed.
TEST_P(BoxFocus, ComesBackOnceAfterTheLastOfSeveralBoxes) {
    open();
    native().focus(gbk("组合框1"));
    std::vector<Text> focus_while_up;
    platform().while_box_up = [&](const ShownBox& box) {
        focus_while_up.push_back(focused());
        if (box.text == "first") message_box("second", "Kavelo");
    };
    message_box("first", "Kavelo");
    if (GetParam() == Style::browser) {
        message_box("second", "Kavelo");
        focus_while_up.push_back(focused());
        answer_box();
        focus_while_up.push_back(focused());
    }
    answer_box();
    EXPECT_EQ(focus_while_up, (std::vector<Text>{"", ""}));
    EXPECT_EQ(platform().boxes.size(), 2U);
    EXPECT_EQ(focused(), gbk("组合框1"));
    EXPECT_EQ(native().writes().back(),
              "focus " + std::to_string(*window->index_of(gbk("组合框1"))));
}

TEST_P(BoxFocus, NoneBeforeTheBoxNoneAfter) {
    open();
    message_box("box", "Kavelo");
    answer_box();
    EXPECT_EQ(focused(), "");
    for (const std::string& w : native().writes()) EXPECT_NE(w.rfind("focus", 0), 0U) << w;
}

INSTANTIATE_TEST_SUITE_P(Styles, BoxFocus, ::testing::Values(Style::desktop, Style::browser),
                         style_name);

}  // namespace
}  // namespace kavelo::test
