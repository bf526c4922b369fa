/*
 * Checks the drop-down list's arithmetic and key handling as plain functions, with no window or
 * platform behind them. Sizes come from a Record's open height and font. A key goes in with the
 * list's state and items, and an answer comes back with an outcome, a row and a top row, so a test
 * is a state, a press and the expected answer. Mouse choice and dismissal are checked last,
 * through functions that take no list state.
 */
#include <gtest/gtest.h>

#include "drop_down_list.h"

namespace kavelo {
namespace {

// The character list's items, "0" .. "9", "A" .. "F", with a lower-case
// one among them to show that letters ignore case.
std::vector<Text> items() {
    // Positions matter here, since the expected rows below are indexes into this list: 'B' finds
    // "b" at row 11 and 'e' finds "E" at row 14.
    return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "b", "C", "d", "E", "F"};
}

// The list gets what the field leaves of the open height, 160 - 24 = 136, and never less than 0.
// Only whole rows count: 134 / 17 rounds down to 7. With 10 pixels not even one row fits, yet the
// answer is still 1.
TEST(DropDownList, TheMainWindowsListIs160PixelsWithItsFieldInRowsOfTheFontAndAPixel) {
    Record combo;
    combo.kind = ControlKind::combo_box;
    combo.open_height = 160;
    combo.font = Font{"x", 16};
    EXPECT_EQ(list_row_height(combo), 17);
    EXPECT_EQ(open_list_height(combo, 24), 136);
    EXPECT_EQ(rows_shown(136, 2, 17), 7);        // 134 pixels within the frame
    EXPECT_EQ(open_list_height(combo, 200), 0);  // a field taller than the whole
    EXPECT_EQ(rows_shown(10, 2, 17), 1);
}

struct KeyCase {
    const char* what;
    ListState list;
    ListKeyPress press;
    ListAnswer answer;
};

// The top row moves only as far as the highlight needs. Row 11 must become the last of 7 shown, so
// the top goes from 3 to 11 - 7 + 1 = 5. The top never passes 16 - 7 = 9, which keeps the view
// full: opening at choice 5 puts row 5 on top, but choice 14 gets top 9.
TEST(DropDownList, KeysHighlightChooseOrDismissAsAWindowsListDoes) {
    using K = ListKey;
    using O = ListOutcome;
    // 16 rows, 7 shown: the open list at row 5, rows 3 .. 9 shown.
    const ListState open{16, 5, true, 5, 3, 7};
    // Closed, there is no highlight (-1), so keys start from the choice, row 5: Down gives 6.
    const ListState closed{16, 5, false, -1, 0, 7};
    const KeyCase cases[] = {
        {"Down highlights the next row", open, {K::down}, {O::highlight, 6, 3}},
        {"Left is Up", open, {K::left}, {O::highlight, 4, 3}},
        {"Home scrolls to the top", open, {K::home}, {O::highlight, 0, 0}},
        {"End to the bottom, whole rows", open, {K::end}, {O::highlight, 15, 9}},
        {"PageDown: the last row shown", open, {K::page_down}, {O::highlight, 9, 3}},
        {"PageDown from there: a page on",
         {16, 5, true, 9, 3, 7},
         {K::page_down},
         {O::highlight, 15, 9}},
        {"PageUp: the first row shown", open, {K::page_up}, {O::highlight, 3, 3}},
        {"PageUp from there: a page back",
         {16, 5, true, 3, 3, 7},
         {K::page_up},
         {O::highlight, 0, 0}},
        {"a letter: the next item with it, case ignored",
         open,
         {K::character, false, false, 'B'},
         {O::highlight, 11, 5}},
        {"a letter no item starts with", open, {K::character, false, false, 'z'}, {O::taken, 5, 3}},
        {"Down on the last row", {16, 15, true, 15, 9, 7}, {K::down}, {O::taken, 15, 9}},
        {"Enter chooses the highlight", {16, 5, true, 8, 3, 7}, {K::enter}, {O::choose, 8, 0}},
        {"Esc dismisses", open, {K::escape}, {O::dismiss, -1, 0}},
        {"F4 dismisses", open, {K::f4}, {O::dismiss, -1, 0}},
        {"Alt+Up dismisses", open, {K::up, true}, {O::dismiss, -1, 0}},
        {"Tab leaves the list", open, {K::tab}, {O::leave, -1, 3}},
        {"Ctrl+a is a shortcut", open, {K::character, false, true, 'a'}, {}},
        {"Alt+Down opens the closed list, the choice at the top",
         closed,
         {K::down, true},
         {O::open, 5, 5}},
        {"F4 opens it near the end: whole rows",
         {16, 14, false, -1, 0, 7},
         {K::f4},
         {O::open, 14, 9}},
        {"Down on the closed list chooses at once", closed, {K::down}, {O::choose, 6, 0}},
        {"Home on it too", closed, {K::home}, {O::choose, 0, 0}},
        {"a letter on it", closed, {K::character, false, false, 'e'}, {O::choose, 14, 0}},
        {"Up on its first row chooses nothing",
         {16, 0, false, -1, 0, 7},
         {K::up},
         {O::taken, 0, 0}},
        {"Down with no choice yet: the first row",
         {16, -1, false, -1, 0, 7},
         {K::down},
         {O::choose, 0, 0}},
        {"Enter on the closed list is not its key", closed, {K::enter}, {}},
        {"nor Esc", closed, {K::escape}, {}},
        {"an empty list takes nothing", {0, -1, false, -1, 0, 7}, {K::down}, {}},
    };
    // The same sixteen items are passed even for the empty list, so there the state's row count of
    // 0 has to decide.
    for (const KeyCase& c : cases) {
        const ListAnswer got = list_key(c.list, c.press, items());
        EXPECT_EQ(got.outcome, c.answer.outcome) << c.what;
        // A key passed on carries no meaningful row, so only its outcome is compared.
        if (c.answer.outcome != ListOutcome::pass_on) {
            EXPECT_EQ(got.row, c.answer.row) << c.what;
        }
        // The top row counts only when the list stays open and moves, or opens. In the other cases
        // the top written in the table is not compared.
        const bool scrolls =
            c.answer.outcome == ListOutcome::highlight || c.answer.outcome == ListOutcome::open;
        if (scrolls) {
            EXPECT_EQ(got.top, c.answer.top) << c.what;
        }
    }
    EXPECT_EQ(click_row(3).outcome, ListOutcome::choose);
    EXPECT_EQ(click_row(3).row, 3);
    EXPECT_EQ(dismissed().outcome, ListOutcome::dismiss);
}

}  // namespace
}  // namespace kavelo
