#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "input.h"
#include "widgets/list_combo_box.h"
#include "win32_window.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

// What the list's handler saw when it ran.
struct Choice {
    int selection = -2;
    bool list_open = true;
};

class CharacterList : public WindowTest {
  protected:
    void SetUp() override {
        if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
        open({{"show_character", [this](Window& w, const Text& /*sender*/) {
                   HWND combo = win32_control(w, gbk("组合框1"));
                   choices.push_back({w.current_selection(gbk("组合框1")),
                                      SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0});
               }}});
        combo = hwnd("组合框1");
    }

    [[nodiscard]] bool dropped() const {
        return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
    }

    // Opens the list as the user does, by clicking the field.
    void open_list() {
        click(centre_of(combo));
        ASSERT_TRUE(pump_until([this] { return dropped(); }));
    }

    // Clicks item `index` of the open list.
    void click_item(int index) {
        HWND list = combo_list_of(combo);
        RECT item{};
        SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        click(on_screen(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2}));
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
    EXPECT_EQ(choices.at(0).selection, 7);
    EXPECT_FALSE(choices.at(0).list_open);
    // On the closed list an arrow key chooses at once.
    key(VK_DOWN);
    ASSERT_TRUE(pump_until([this] { return choices.size() == 2; }));
    EXPECT_EQ(choices.at(1).selection, 8);
}

// Each way of closing the list without a choice: the field, which follows
// the selection while the list is open, goes back to the character it showed
// when the list opened, and nothing is raised.
TEST_F(CharacterList, ClosingWithoutAChoiceLeavesTheLastChoiceInTheField) {
    struct Way {
        const char* name;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"Esc", [] { key(VK_ESCAPE); }},
        {"Tab", [] { key(VK_TAB); }},
        {"a click outside", [this] { click(centre_of(hwnd("标签1"))); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        window->set_property(gbk("组合框1"), prop_current_selection, 15);  // "F"
        // The pointer away from where the list drops: it would select the item under it.
        move_to(centre_of(hwnd("编辑框_常用")));
        focus(combo);
        key(VK_DOWN, {VK_MENU});  // opens the list
        ASSERT_TRUE(dropped());
        key(VK_UP);
        key(VK_UP);
        EXPECT_EQ(window->current_selection(gbk("组合框1")), 13);  // the field follows
        way.close();
        EXPECT_TRUE(pump_until([this] { return !dropped(); }));
        pump(50);
        EXPECT_EQ(window->current_selection(gbk("组合框1")), 15);
        wchar_t field[8] = {};
        GetWindowTextW(combo, field, 8);
        EXPECT_STREQ(field, L"F");
        EXPECT_TRUE(choices.empty());
        EXPECT_NE(IsWindow(top()), FALSE);
    }
}

// Opened with the mouse, the list follows the pointer. A click below its last
// item is on no item: it chooses nothing and leaves the list open (as the
// system's list does); closed with Esc, the field shows "F" again.
TEST_F(CharacterList, ClickBelowTheLastItemChoosesNothing) {
    window->set_property(gbk("组合框1"), prop_current_selection, 15);  // "F"
    open_list();
    pump(static_cast<int>(GetDoubleClickTime()) + 50);  // past the opening click
    HWND list = combo_list_of(combo);
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, 12, reinterpret_cast<LPARAM>(&item));
    move_to(on_screen(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2}));
    RECT area{};
    GetClientRect(list, &area);
    click(on_screen(list, {(area.left + area.right) / 2, area.bottom - 1}));
    pump(100);
    EXPECT_TRUE(choices.empty());
    if (dropped()) key(VK_ESCAPE);
    EXPECT_TRUE(pump_until([this] { return !dropped(); }));
    pump(50);
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 15);
    EXPECT_TRUE(choices.empty());
}

TEST_F(CharacterList, ProgramWritesRaiseNothing) {
    window->set_property(gbk("组合框1"), prop_current_selection, 3);
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 3);
    window->set_property(gbk("组合框1"), prop_current_selection, 16);  // no such item
    EXPECT_EQ(window->current_selection(gbk("组合框1")), -1);
    pump(50);
    EXPECT_TRUE(choices.empty());
}

}  // namespace
}  // namespace kavelo::test
