#include <gtest/gtest.h>

#include <set>

#include "focus_order.h"

namespace kavelo {
namespace {

Record control(const char* name, ControlKind kind, const char* parent, int left, int top,
               int flags) {
    Record r;
    r.name = name;
    r.kind = kind;
    r.parent = parent;
    r.left = left;
    r.top = top;
    r.width = 20;
    r.height = 20;
    r.flags = flags;
    return r;
}

// A group box at (200, 100) holding two boxes; the others on the window.
WindowDescription fixture() {
    constexpr int vf = flag_visible | flag_focus;
    WindowDescription d;
    d.records = {
        control("w", ControlKind::window, "", 50, 50, flag_visible),
        control("late", ControlKind::button, "w", 10, 300, vf),           // 1
        control("group", ControlKind::group_box, "w", 200, 100, 1),       // 2
        control("in-right", ControlKind::edit_box, "group", 60, 10, vf),  // 3: (260, 110)
        control("in-left", ControlKind::edit_box, "group", 20, 10, vf),   // 4: (220, 110)
        control("label", ControlKind::label, "w", 0, 0, flag_visible),    // 5: no focus flag
        control("above", ControlKind::edit_box, "w", 400, 105, vf),  // 6: above the group's boxes
        control("twin-a", ControlKind::button, "w", 5, 5, vf),       // 7
        control("twin-b", ControlKind::button, "w", 5, 5, vf),       // 8: same place as 7
    };
    return d;
}

TEST(TabOrder, ReadsTopToBottomThenLeftToRight) {
    EXPECT_EQ(tab_order(fixture()), (std::vector<std::size_t>{7, 8, 6, 4, 3, 1}));
    EXPECT_TRUE(tab_order(WindowDescription{{fixture().records.front()}}).empty());
}

// Two columns of groups: each group gone through before the next, the
// groups by where their first stops stand; a loose control between them.
TEST(TabOrder, TakesAGroupBoxWholeWhereItsFirstStopStands) {
    constexpr int vf = flag_visible | flag_focus;
    WindowDescription d;
    d.records = {
        control("w", ControlKind::window, "", 0, 0, flag_visible),
        control("left", ControlKind::group_box, "w", 0, 0, 1),        // 1
        control("right", ControlKind::group_box, "w", 300, 0, 1),     // 2
        control("l1", ControlKind::edit_box, "left", 10, 20, vf),     // 3: (10, 20)
        control("l2", ControlKind::edit_box, "left", 10, 50, vf),     // 4: (10, 50)
        control("r1", ControlKind::edit_box, "right", 10, 30, vf),    // 5: (310, 30)
        control("inner", ControlKind::group_box, "right", 0, 60, 1),  // 6
        control("r2", ControlKind::button, "inner", 10, 0, vf),       // 7: (310, 60)
        control("loose", ControlKind::button, "w", 600, 25, vf),      // 8: (600, 25)
    };
    EXPECT_EQ(tab_order(d), (std::vector<std::size_t>{3, 4, 8, 5, 7}));
    // A window that lists its groups in its order of work: those first, in
    // that order, what no listed group holds after them.
    d.records[0].tab_groups = {"right", "left"};
    EXPECT_EQ(tab_order(d), (std::vector<std::size_t>{5, 7, 3, 4, 8}));
}

// Every control, focus flag or none, containers too: the label at the top
// left first, the group at its own place before what it holds.
TEST(ReadingOrder, TakesEveryControlByItsPlaceInTheWindow) {
    EXPECT_EQ(reading_order(fixture()), (std::vector<std::size_t>{5, 7, 8, 2, 6, 4, 3, 1}));
}

struct StepCase {
    std::size_t from;
    bool backwards;
    std::set<std::size_t> refused;
    std::optional<std::size_t> to;
};

TEST(NextTabStop, StepsRoundTheOrderSkippingWhatCannotTakeTheFocus) {
    const std::vector<std::size_t> order{7, 8, 6, 4, 3, 1};
    const StepCase cases[] = {
        {7, false, {}, 8},
        {8, true, {}, 7},
        {1, false, {}, 7},      // round the end
        {7, true, {}, 1},       // and back
        {8, false, {6, 4}, 3},  // disabled or hidden ones are passed
        {0, false, {}, 7},      // from the window itself
        {0, true, {}, 1},
        {5, false, {7}, 8},  // from a control outside the order
        {6, false, {7, 8, 6, 4, 3, 1}, std::nullopt},
        {6, false, {7, 8, 4, 3, 1}, 6},  // the only one left keeps it
    };
    for (const auto& c : cases) {
        const auto can = [&c](std::size_t i) { return c.refused.count(i) == 0; };
        EXPECT_EQ(next_tab_stop(order, c.from, c.backwards, can), c.to)
            << "from " << c.from << (c.backwards ? " backwards" : " forwards");
    }
    EXPECT_EQ(next_tab_stop({}, 1, false, [](std::size_t) { return true; }), std::nullopt);
}

TEST(TabKey, OnlyTabAndShiftTabMoveTheFocusAndOneLineBoxesSelectTheirText) {
    struct Case {
        TabPress press;
        TabAnswer answer;
    };
    const Case cases[] = {
        {{}, TabAnswer::forwards},
        {{.shift = true}, TabAnswer::backwards},
        {{.ctrl = true}, TabAnswer::pass_on},
        {{.shift = true, .ctrl = true}, TabAnswer::pass_on},
        {{.alt = true}, TabAnswer::pass_on},
        {{.meta = true}, TabAnswer::pass_on},
    };
    for (const Case& c : cases) EXPECT_EQ(tab_pressed(c.press), c.answer);
    Record box = control("box", ControlKind::edit_box, "w", 0, 0, flag_focus);
    EXPECT_TRUE(tab_selects_text(box));
    box.multi_line = true;
    EXPECT_FALSE(tab_selects_text(box));
    EXPECT_FALSE(tab_selects_text(control("b", ControlKind::button, "w", 0, 0, flag_focus)));
}

TEST(FocusAfterLosing, GoesOnAsTabWouldToWhatCanStillTakeIt) {
    const std::vector<std::size_t> order{7, 8, 6, 4, 3, 1};
    const StepCase cases[] = {
        {4, false, {4}, 3},     // the disabled box itself is passed
        {1, false, {1}, 7},     // the last one: round the end
        {4, false, {4, 3}, 1},  // its whole group hidden
        {6, false, {7, 8, 6, 4, 3, 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto can = [&c](std::size_t i) { return c.refused.count(i) == 0; };
        EXPECT_EQ(focus_after_losing(c.from, order, can), c.to) << "from " << c.from;
    }
}

}  // namespace
}  // namespace kavelo
