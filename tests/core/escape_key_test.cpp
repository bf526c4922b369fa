/*
 * Checks that escape_pressed closes the window on a plain Esc only when the window's record asks
 * for it, and passes the key on when a modifier, message box, open list or system loop claims it.
 */
#include <gtest/gtest.h>

#include "escape_key.h"

namespace kavelo {
namespace {

struct EscapeCase {
    const char* what;
    EscapePress press;
    EscapeAnswer answer;
};

TEST(EscapeKey, ClosesTheWindowUnlessSomethingElseTakesTheKey) {
    constexpr auto close = EscapeAnswer::close_window;
    constexpr auto pass = EscapeAnswer::pass_on;
    const EscapePress plain{.esc_closes = true};
    // Each call changes a fresh copy of plain, so a case differs from the closing one in a single
    // field and a wrong answer points at that field.
    const auto with = [&plain](auto change) {
        EscapePress p = plain;
        change(p);
        return p;
    };
    const EscapeCase cases[] = {
        {"plain Esc", plain, close},
        {"a window whose record does not ask for it",
         with([](EscapePress& p) { p.esc_closes = false; }), pass},
        {"Ctrl+Esc", with([](EscapePress& p) { p.ctrl = true; }), pass},
        {"Alt+Esc", with([](EscapePress& p) { p.alt = true; }), pass},
        {"the system key", with([](EscapePress& p) { p.meta = true; }), pass},
        {"a message box is up", with([](EscapePress& p) { p.box_up = true; }), pass},
        {"an open list", with([](EscapePress& p) { p.list_open = true; }), pass},
        {"the system menu or a keyboard move", with([](EscapePress& p) { p.system_loop = true; }),
         pass},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(escape_pressed(c.press), c.answer) << c.what;
}

}  // namespace
}  // namespace kavelo
