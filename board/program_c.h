// Whole programs made with the scan module: --self-test, which finds how the
// board is wired, and --demo, which shows a text or a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board.h"
#include "module_c.h"
#include "tick_plan.h"

namespace kavelo::board {

// A number as display_number takes it: "-12.5" is -125 with 1 decimal.
struct DemoNumber {
    long value = 0;
    unsigned decimals = 0;
};

// The number of a --demo text without --ascii, or nullopt when it is none
// (or has more than 9 figures, which a long may not hold on every compiler).
std::optional<DemoNumber> demo_number(std::string_view text);

// main and a wait of about a second on the other timer: each port bit of the
// segments in turn on every digit, then each select line in turn with every
// segment lit.
std::string self_test_c(const Board& board, const TickPlan& plan, const ModuleText& text);

// main showing `shown`: display_text with a text table, display_number else.
std::string demo_c(const Board& board, const TickPlan& plan, std::string_view shown,
                   const ModuleText& text);

}  // namespace kavelo::board
