/*
 * Writes the C source of main for two programs that run on top of the scan module: a self-test
 * that lights segment bits and select lines in turn, and a demo that shows one text or number.
 * Both start the module first and then fill its buffer or call a display function, while the timer
 * interrupt does the drawing. The lines are gathered in a CLines made from the caller's ModuleText
 * and returned as one string.
 */
#include "program_c.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "c_lines.h"
#include "generated_text.h"
#include "module_comments.h"
#include "timing.h"

namespace kavelo::board {
namespace {

constexpr unsigned kAllBits = 0xFF;
constexpr std::uint64_t kTimerRange = 65536;

// The other timer counts a machine cycle (12 or 6 crystal periods: AUXR
// speeds up only the module's timer); a second is `steps` overflows of it.
void wait_a_second(const Board& board, const TickPlan& plan, CLines& out) {
    const unsigned other = plan.timer == 0 ? 1 : 0;
    const std::uint64_t rate = board.crystal_hz / (board.cycle == 6 ? 6 : 12);
    // Rounded up, so that one pass never needs more than the 65536 counts of a 16-bit timer. At 12
    // MHz and 12 periods a cycle the rate is 1000000: 16 steps of 62500 counts, loaded as 65536 -
    // 62500 = 3036, which is 0x0BDC. The rate must not be zero, since steps is a divisor below.
    const std::uint64_t steps = (rate + kTimerRange - 1) / kTimerRange;
    const std::uint64_t counts = (rate + steps / 2) / steps;
    const unsigned first = static_cast<unsigned>(kTimerRange - counts);
    const std::string t = std::to_string(other);
    const unsigned shift = other * 4;
    out.comment({"About a second on timer " + t + ", polled: the display keeps scanning.",
                 "用定时器 " + t + " 查询等待约一秒：显示照常扫描。"});
    out.add("static void wait_a_second(void)");
    out.add("{");
    out.add("    unsigned int step;");
    out.blank();
    // Each timer has four bits of TMOD, timer 1 the upper ones, so this mask leaves the mode of
    // the module's timer alone. The 01 set next is the 16-bit mode, which does not reload itself;
    // hence the load in every pass.
    out.add("    TMOD &= " + hex_byte(kAllBits & ~(0x0FU << shift)) + ";");
    out.add("    TMOD |= " + hex_byte(0x01U << shift) + ";");
    out.add("    for (step = 0; step < " + std::to_string(steps) + "; ++step) {");
    out.add("        TH" + t + " = " + hex_byte(first >> 8) + ";");
    out.add("        TL" + t + " = " + hex_byte(first & kAllBits) + ";");
    // Polling does not clear the flag, and one left set by the pass before would end the next wait
    // at once.
    out.add("        TF" + t + " = 0;");
    out.add("        TR" + t + " = 1;");
    out.add("        while (!TF" + t + ") {");
    out.add("        }");
    out.add("        TR" + t + " = 0;");
    out.add("    }");
    out.add("}");
}

}  // namespace

// Takes an optional minus, then figures with at most one point among them: "12." is 12 with no
// decimals and ".5" is 5 with 1 decimal, while "-", "." and "+5" give nullopt.
std::optional<DemoNumber> demo_number(std::string_view text) {
    constexpr std::size_t kMostFigures = 9;
    DemoNumber number;
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::size_t figures = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // The cast matters where char is signed: isdigit is undefined for negative values. A
        // second point also ends here.
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
        // Leading zeros count too. Nine figures end at 999999999, below 2147483647, so value
        // cannot overflow a 32-bit long.
        if (++figures > kMostFigures) return std::nullopt;
        number.value = number.value * 10 + (c - '0');
        if (point) ++number.decimals;
    }
    if (figures == 0) return std::nullopt;
    if (negative) number.value = -number.value;
    return number;
}

std::string self_test_c(const Board& board, const TickPlan& plan, const ModuleText& text) {
    CLines out(text);
    const std::string digits = std::to_string(board.digits);
    const bool cathode = board.common == Common::kCathode;
    out.blank();
    out.block({
        {"Self-test of the board: build this file alone and run it on the board.",
         "板子自检：单独编译本文件并在板子上运行。"},
        {"Step 1 lights one port bit of the segments at a time, bit 0 to 7, about a second "
         "each, on every digit: note which segment (a to g, dp) lights at each bit. --pins takes "
         "the bits of a, b, c, d, e, f, g, dp in that order (a lit at bit 3, b at bit 0 ... "
         "gives --pins 30...).",
         "第 1 步：每次点亮段端口的一位，从位 0 到位 "
         "7，每位约一秒，所有数码管同时显示：记下每一位点亮的是哪一段"
         "（a 到 g、dp）。--pins 依次给出 a、b、c、d、e、f、g、dp 所在的位（a 在位 3 亮、b 在位 0 "
         "亮……即 --pins 30...）。"},
        {"Step 2 lights every segment of one select line at a time, line 0 to " +
             std::to_string(board.digits - 1) +
             ", about a second each: note which digit (1 is the leftmost) lights. --digit-order "
             "takes, for digit 1, 2, ... " +
             digits + ", the line at which it lit.",
         "第 2 步：每次点亮一条位线上的全部段，从位线 0 到 " + std::to_string(board.digits - 1) +
             "，每条约一秒：记下亮的是第几位（最左边为第 1 位）。--digit-order 依次给出第 1、2……" +
             digits + " 位点亮时的位线。"},
        {"Nothing lit at all: try the other --common or --digit-on first.",
         "完全不亮：先试试另一种 --common 或 --digit-on。"},
    });
    out.blank();
    wait_a_second(board, plan, out);
    out.blank();
    out.add("void main(void)");
    out.add("{");
    out.add("    unsigned char pin, digit;");
    out.blank();
    out.add("    " + std::string(kStartName) + "();");
    out.add("    for (;;) {");
    out.comment(
        {"step 1: each bit of the segment port, every digit", "第 1 步：段端口逐位点亮，所有位"},
        "        ");
    out.add("        for (pin = 0; pin < 8; ++pin) {");
    out.add("            for (digit = 0; digit < " + digits + "; ++digit) {");
    // The raw byte goes into the buffer, so no segment order has to be known yet: for pin 3 it is
    // 0x08 with a common cathode and 0xF7 with a common anode.
    out.add("                " + std::string(kBufferName) + "[digit] = " +
            (cathode ? "(unsigned char)(1 << pin);" : "(unsigned char)~(1 << pin);"));
    out.add("            }");
    out.add("            wait_a_second();");
    out.add("        }");
    out.comment({"step 2: each select line, every segment", "第 2 步：逐条位线点亮全部段"},
                "        ");
    out.add("        for (digit = 0; digit < " + digits + "; ++digit) {");
    out.add("            for (pin = 0; pin < " + digits + "; ++pin) {");
    // Blanking every position first darkens the digit lit in the pass before; pin serves here as a
    // second index.
    out.add("                " + std::string(kBufferName) + "[pin] = " + hex_byte(plan.blank) +
            ";");
    out.add("            }");
    out.add("            " + std::string(kBufferName) +
            "[digit] = " + hex_byte(kAllBits & ~plan.blank) + ";");
    out.add("            wait_a_second();");
    out.add("        }");
    out.add("    }");
    out.add("}");
    return out.take();
}

std::string demo_c(const Board& board, const TickPlan& plan, std::string_view shown,
                   const ModuleText& text) {
    CLines out(text);
    (void)plan;
    out.blank();
    out.comment({"Demo: the module shows the text given, then main has nothing left to do.",
                 "演示：模块显示给出的内容，之后 main 无事可做。"});
    out.add("void main(void)");
    out.add("{");
    out.add("    " + std::string(kStartName) + "();");
    if (board.table.ascii) {
        std::string literal;
        for (const char c : shown) {
            if (c == '"' || c == '\\') literal += '\\';
            // A ? before another could start a trigraph.
            if (c == '?') {
                literal += "\\?";
                continue;
            }
            literal += c;
        }
        out.add("    display_text(\"" + literal + "\");");
    } else {
        // Text that is not a number is shown as 0.
        const DemoNumber number = demo_number(shown).value_or(DemoNumber{});
        // The L is needed because int has 16 bits on the 8051 and the value may have nine figures.
        out.add("    display_number(" + std::to_string(number.value) + "L, " +
                std::to_string(number.decimals) + ");");
    }
    // main must not return, and the interrupt goes on scanning during the empty loop.
    out.add("    for (;;) {");
    out.add("    }");
    out.add("}");
    return out.take();
}

}  // namespace kavelo::board
