// One handler at a time, and none while a message box is up: an event raised
// meanwhile waits and runs later, in the order raised. In a desktop's style a
// box's own loop delivers input while the box is up; in the browser's the box
// returns at once and the page delivers it before the box is answered.
#include <gtest/gtest.h>

#include "memory_main_window.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using memory::ShownBox;
using memory::Style;
using Log = std::vector<std::string>;

class HandlerQueue : public BothStyles {
  protected:
    // Runs `user` while the box asked for in the handler is up: from the
    // box's loop on a desktop, after the handler has returned in the browser.
    void while_box_up(const std::function<void()>& user) {
        if (GetParam() == Style::desktop)
            platform().while_box_up = [user](const ShownBox&) { user(); };
        else
            browser_user_ = user;
    }
    void after_the_input() const {
        if (browser_user_) browser_user_();
    }

  private:
    std::function<void()> browser_user_;
};

// A handler that logs `line`.
Handler logs(Log& log, std::string line) {
    return [&log, line = std::move(line)](Window&, const Text&) { log.push_back(line); };
}

TEST_P(HandlerQueue, AnEventRaisedWhileAHandlerRunsRunsAfterIt) {
    Log log;
    HandlerTable handlers;
    handlers["unlock_pin_map"] = [&log, this](Window&, const Text&) {
        log.emplace_back("unlock begins");
        native().click(gbk("按钮_确认"));
        log.emplace_back("unlock ends");
    };
    handlers["confirm_pin_map"] = logs(log, "confirm");
    open(std::move(handlers));
    native().click(gbk("按钮_修改"));
    EXPECT_EQ(log, (Log{"unlock begins", "unlock ends", "confirm"}));
    // A name the table lacks leaves the event without handler.
    native().click(gbk("按钮_生成断码表"));
    EXPECT_EQ(log.size(), 3U);
}

TEST_P(HandlerQueue, EventsRaisedWhileABoxIsUpRunAfterItInOrder) {
    Log log;
    HandlerTable handlers;
    handlers["show_character"] = [&log](Window& w, const Text&) {
        log.push_back("chosen " + std::to_string(w.current_selection(gbk("组合框1"))));
        if (log.size() > 1) return;
        message_box(gbk("管脚定义重复！"), gbk("错误！"));
        log.emplace_back("box returned");
    };
    handlers["unlock_pin_map"] = logs(log, "unlock");
    open(std::move(handlers));
    Log before_answer;
    while_box_up([&] {
        native().choose(gbk("组合框1"), 3);
        native().click(gbk("按钮_修改"));
        before_answer = log;
    });
    native().choose(gbk("组合框1"), 1);
    after_the_input();
    const Log expected_before =
        GetParam() == Style::desktop ? Log{"chosen 1"} : Log{"chosen 1", "box returned"};
    EXPECT_EQ(before_answer, expected_before);
    answer_box();
    EXPECT_EQ(log, (Log{"chosen 1", "box returned", "chosen 3", "unlock"}));
    EXPECT_FALSE(message_box_up());
}

TEST_P(HandlerQueue, BoxesAskedTogetherShowOneAtATimeAndEventsWaitForTheLast) {
    Log log;
    HandlerTable handlers;
    handlers["generate_code_table"] = [&log](Window&, const Text&) {
        log.emplace_back("generate");
        message_box("first", "Kavelo");
        message_box("second", "Kavelo");
    };
    handlers["unlock_pin_map"] = logs(log, "unlock");
    open(std::move(handlers));
    std::vector<std::size_t> boxes_seen_by_user;
    while_box_up([&] {
        boxes_seen_by_user.push_back(platform().boxes.size());
        native().click(gbk("按钮_修改"));
    });
    native().click(gbk("按钮_生成断码表"));
    after_the_input();
    answer_box();
    if (GetParam() == Style::browser) {
        EXPECT_EQ(log, Log{"generate"}) << "the second box is up";
        after_the_input();
        answer_box();
    }
    EXPECT_EQ(boxes_seen_by_user, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(platform().boxes,
              (std::vector<ShownBox>{{"first", "Kavelo", false}, {"second", "Kavelo", false}}));
    EXPECT_EQ(log, (Log{"generate", "unlock", "unlock"}));
}

// A waiting handler that shows a box of its own holds back the events behind it.
TEST_P(HandlerQueue, AWaitingHandlersBoxHoldsBackTheEventsBehindIt) {
    Log log;
    HandlerTable handlers;
    handlers["generate_code_table"] = [&log](Window&, const Text&) {
        log.emplace_back("generate");
        message_box("from generate", "Kavelo");
    };
    handlers["unlock_pin_map"] = [&log](Window&, const Text&) {
        log.emplace_back("unlock");
        message_box("from unlock", "Kavelo");
    };
    handlers["confirm_pin_map"] = logs(log, "confirm");
    open(std::move(handlers));
    bool clicked = false;
    while_box_up([&] {
        if (std::exchange(clicked, true)) return;
        native().click(gbk("按钮_修改"));
        native().click(gbk("按钮_确认"));
    });
    native().click(gbk("按钮_生成断码表"));
    after_the_input();
    answer_box();
    if (GetParam() == Style::browser) {
        EXPECT_EQ(log, (Log{"generate", "unlock"})) << "unlock's box is up";
        answer_box();
    }
    EXPECT_EQ(log, (Log{"generate", "unlock", "confirm"}));
    EXPECT_EQ(platform().boxes.size(), 2U);
}

// Its events go with the window: none runs once it is gone.
TEST_P(HandlerQueue, AWindowDestroyedWhileItsEventsWaitTakesThemAlong) {
    Log log;
    HandlerTable handlers;
    handlers["unlock_pin_map"] = logs(log, "unlock");
    open(std::move(handlers));
    while_box_up([this] {
        native().click(gbk("按钮_修改"));
        window.reset();
    });
    message_box("box", "Kavelo");
    after_the_input();
    answer_box();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(message_box_up());
}

INSTANTIATE_TEST_SUITE_P(Styles, HandlerQueue, ::testing::Values(Style::desktop, Style::browser),
                         style_name);

}  // namespace
}  // namespace kavelo::test
