// The comments of the generated module, in English and in Chinese: what the
// board is, what each step is for, the timing. Kept apart from the writers so
// that the C and the assembler modules say the same.
#pragma once

#include <string>
#include <vector>

#include "board.h"
#include "dialect.h"
#include "tick_plan.h"
#include "timing.h"

namespace kavelo::board {

enum class CommentLanguage { kEnglish, kChinese, kBoth };

// One sentence in both languages (no apostrophes: some 8051 tools read them
// as the start of a character even in a comment).
struct Said {
    std::string english;
    std::string chinese;
};

// The lines of a sentence in `language`: English, then Chinese for kBoth.
std::vector<std::string> comment_lines(const Said& said, CommentLanguage language);

Said purpose_said(Purpose purpose, const TickPlan& plan);
Said start_said();
Said blank_buffer_said();
Said save_said();
Said restore_said();
Said figures_said();
Said buffer_said(const Board& board);
Said auxr_said();
Said prototype_said();
Said tick_said(const TickPlan& plan, const Timing& timing, Dialect toolchain);

// The module's head: the board, the digit order, the timing, how to use it.
std::vector<Said> summary_said(const Board& board, const TickPlan& plan, const Timing& timing,
                               Dialect toolchain);

// The warning of a display redrawn under 60 times a second, for standard error too.
Said flicker_said(const Timing& timing);

}  // namespace kavelo::board
