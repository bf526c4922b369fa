/*
 * Drives a combo box with keystrokes and checks when its selection handler runs. The fixture's
 * handler appends the selection and the list's open state to a shared vector. After choosing by
 * key, the test pumps messages until that vector grows; selections set by the program must leave
 * it empty.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "input.h"
#include "widgets/list_combo_box.h"
#include "win32_window.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

// What the list's handler saw when it ran.
struct Choice {
    // Differs from -1, which means no selection, so an unset value cannot pass for one.
    int selection = -2;
    bool list_open = true;
};

class CharacterList : public WindowTest {
  protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
        open({{"show_character", [this](Window& w, const Text& /*sender*/) {
                   // Looked up afresh because the member of the same name stays null until open()
                   // has returned.
                   HWND combo = win32_control(w, gbk("组合框1"));
                   choices.push_back({w.current_selection(gbk("组合框1")),
                                      SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0});
               }}});
        combo = hwnd("组合框1");
    }

    [[nodiscard]] bool dropped() const {
        return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
    }

    HWND combo = nullptr;
    std::vector<Choice> choices;
};

TEST_F(CharacterList, KeyboardChoicesRaiseWithTheNewSelectionInPlace) {
    focus(combo);
    key(VK_F4);  // opens the list
    ASSERT_TRUE(dropped());
    key(VK_UP);
    key(VK_RETURN);
    ASSERT_TRUE(pump_until([this] { return !choices.empty(); }));
    // The list starts at 8: Up gives 7, and the later Down returns to 8.
    EXPECT_EQ(choices.at(0).selection, 7);
    EXPECT_FALSE(choices.at(0).list_open);
    // On the closed list an arrow key chooses at once.
    key(VK_DOWN);
    ASSERT_TRUE(pump_until([this] { return choices.size() == 2; }));
    EXPECT_EQ(choices.at(1).selection, 8);
}

TEST_F(CharacterList, ProgramWritesRaiseNothing) {
    window->set_property(gbk("组合框1"), prop_current_selection, 3);
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 3);
    window->set_property(gbk("组合框1"), prop_current_selection, 16);  // no such item
    EXPECT_EQ(window->current_selection(gbk("组合框1")), -1);
    // Gives a late notification time to arrive before the emptiness check.
    pump(50);
    EXPECT_TRUE(choices.empty());
}

}  // namespace
}  // namespace kavelo::test
