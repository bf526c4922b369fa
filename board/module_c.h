// The scan module in C for Keil C51 or SDCC, rendered from the plan: the
// buffer, the figures, the routines that fill the buffer, display_start and
// the timer's interrupt routine; and the header's declarations of them.
#pragma once

#include <string>

#include "board.h"
#include "dialect.h"
#include "module_comments.h"
#include "tick_plan.h"
#include "timing.h"

namespace kavelo::board {

struct ModuleText {
    Dialect toolchain = Dialect::kSdcc;
    CommentLanguage language = CommentLanguage::kBoth;
    std::string line_end = "\r\n";
};

// The register header's #include lines (and AUXR's declaration when needed).
std::string module_includes(const Board& board, const ModuleText& text);

// The module after the tables (the table and the select table are written by
// the caller, under the names in `board`).
std::string module_c(const Board& board, const TickPlan& plan, const Timing& timing,
                     const ModuleText& text);

// The declarations of the buffer and the routines, for the header.
std::string module_declarations(const Board& board, const TickPlan& plan, const ModuleText& text);

// The names the module defines, for the checks of clashes.
std::vector<std::string> module_names(const Board& board);

// The names the dialect's register header defines (reg51.h or 8051.h).
bool register_header_defines(std::string_view name, Dialect toolchain);

}  // namespace kavelo::board
