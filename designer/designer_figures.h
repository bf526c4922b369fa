// The timer's figures for the designer's read-only boxes (重装值, 节拍,
// 实际刷新率, CPU 占用, 提示), from board/timing, in kavelo-gen's words.
#pragma once

#include <string>

#include "designer_options.h"

namespace kavelo::designer {

// GBK texts; the four figures are "" when the timer cannot give the rate
// (or a value is bad), and `hint` then says why.
struct DesignerFigures {
    std::string reload;  // "0xF643 (65536 - 2500 + 7)"
    std::string tick;    // the tick in microseconds and counts
    std::string rate;    // redraws a second
    std::string cpu;     // the routine's share of the CPU
    std::string hint;    // flicker or out of reach, "" when all is well
};

DesignerFigures designer_figures(const DesignerOptions& options);

}  // namespace kavelo::designer
