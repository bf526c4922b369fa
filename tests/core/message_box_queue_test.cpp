#include <gtest/gtest.h>

#include <set>

#include "message_box_queue.h"

namespace kavelo {
namespace {

const MessageBoxRequest kFirst{"管脚定义重复！", "错误！"};
const MessageBoxRequest kSecond{"管脚定义超出范围 0-7！", "错误！"};
const MessageBoxRequest kThird{"third", "错误！"};

TEST(MessageBoxQueue, ShowsOneBoxAtATimeInTheOrderAsked) {
    MessageBoxQueue queue;
    int window = 0;
    EXPECT_FALSE(queue.box_up());
    EXPECT_TRUE(queue.ask(kFirst, {&window, 7}));
    EXPECT_TRUE(queue.box_up());
    // Asked while the first is up: they wait, and where the focus is then
    // does not count (the box has it).
    EXPECT_FALSE(queue.ask(kSecond, {}));
    EXPECT_FALSE(queue.ask(kThird, {&window, 3}));

    MessageBoxQueue::AfterClose after = queue.closed();
    EXPECT_EQ(after.next, kSecond);
    EXPECT_FALSE(after.focus);
    EXPECT_TRUE(queue.box_up());
    after = queue.closed();
    EXPECT_EQ(after.next, kThird);
    after = queue.closed();
    EXPECT_FALSE(after.next);
    EXPECT_EQ(after.focus, (FocusHolder{&window, 7}));
    EXPECT_FALSE(queue.box_up());

    // A closing that no box explains changes nothing; a new run starts afresh.
    after = queue.closed();
    EXPECT_FALSE(after.next || after.focus);
    EXPECT_TRUE(queue.ask(kSecond, {}));
    EXPECT_EQ(queue.closed().focus, FocusHolder{});
}

struct FocusCase {
    const char* what;
    std::optional<std::size_t> had;
    std::set<std::size_t> refused;  // cannot take the focus now
    std::optional<std::size_t> to;
};

TEST(FocusAfterBoxes, BackToTheControlThatHadItElseTheFirstThatCan) {
    const std::vector<std::size_t> order{4, 9, 2};
    const FocusCase cases[] = {
        {"the control that had it", 9, {}, 9},
        {"also one outside the Tab order", 30, {}, 30},
        {"disabled meanwhile: the first of the order", 9, {9}, 4},
        {"the first skipped when it cannot", 9, {9, 4}, 2},
        {"none had it: the first", std::nullopt, {}, 4},
        {"none can take it", 9, {4, 9, 2}, std::nullopt},
    };
    for (const FocusCase& c : cases) {
        const auto can = [&c](std::size_t i) { return c.refused.count(i) == 0; };
        EXPECT_EQ(focus_after_boxes(c.had, order, can), c.to) << c.what;
    }
    EXPECT_EQ(focus_after_boxes(std::nullopt, {}, [](std::size_t) { return true; }), std::nullopt);
}

}  // namespace
}  // namespace kavelo
