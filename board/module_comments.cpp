/*
 * Words the comments of the generated module, each as an English and Chinese pair. Short phrases
 * describe single steps and routines; summary_said assembles the block at the head of the module
 * from the board, the plan and the computed timing. Both languages are filled from one argument
 * list by said, and comment_lines later picks the language to print. The functions keep no state,
 * and the numbers in the sentences come from their arguments, so the text follows the board it is
 * given.
 */
#include "module_comments.h"

#include <string_view>

#include "generated_text.h"
#include "wirings.h"

namespace kavelo::board {
namespace {

// Joins two byte literals by dropping the prefix of the second: 0xFC and 0x1F become 0xFC1F. The
// high part is not masked, so the value has to fit 16 bits.
std::string hex16(unsigned value) {
    return hex_byte(value >> 8) + hex_byte(value & 0xFFU).substr(2);
}

std::string pin(Pin p) { return "P" + std::to_string(p.port) + "." + std::to_string(p.bit); }

// Keeps the order of digit_bits. The decoder sentences call these pins A, B, C, so the first entry
// has to be input A.
std::string digit_pins(const Board& board) {
    std::string list;
    for (const unsigned bit : board.digit_bits) {
        if (!list.empty()) list += ", ";
        list += pin({board.digit_port, bit});
    }
    return list;
}

// The prefix is repeated before each number: 0, 1, 2 with prefix Y reads Y0,Y1,Y2. An empty list
// gives an empty string.
std::string numbers(const std::vector<unsigned>& values, std::string_view prefix = "") {
    std::string list;
    for (const unsigned v : values) {
        if (!list.empty()) list += ",";
        list += std::string(prefix) + std::to_string(v);
    }
    return list;
}

// Written without separators, which stays readable because a port bit is a single decimal digit:
// segments wired in order read 01234567, with segment a first.
std::string segment_bits(const Board& board) {
    std::string bits;
    for (const unsigned bit : board.segment_bits) bits += std::to_string(bit);
    return bits;
}

// {0}, {1} ... replaced by the arguments.
std::string fill(std::string_view pattern, std::initializer_list<std::string> arguments) {
    // One pass over the pattern, and inserted text is not scanned again, so a brace inside an
    // argument stays as it is. Looking at single bytes does no harm to the Chinese text in UTF-8,
    // where no byte of a longer character equals a brace.
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            // The index is one character, so patterns can reach {0} to {9}. A character below '0'
            // turns into a huge number through the cast and fails the test that follows.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            // An index beyond the arguments removes the placeholder without a trace, so a pattern
            // and its list have to be checked against each other by hand.
            if (n < arguments.size()) text += *(arguments.begin() + n);
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// Both patterns see the same arguments but need not use the same ones. Words that differ by
// language are passed twice, and each pattern names its own index.
Said said(std::string_view english, std::string_view chinese,
          std::initializer_list<std::string> arguments = {}) {
    return {fill(english, arguments), fill(chinese, arguments)};
}

std::string on_level(bool high) { return high ? "high" : "low"; }
std::string on_level_zh(bool high) { return high ? "高" : "低"; }

// One sentence per wiring, naming only the pins that this wiring uses. When an argument is added
// or moved, the indexes in both patterns have to be renumbered.
Said wiring_said(const Board& board) {
    const std::string segments = "P" + std::to_string(board.segment_port);
    const std::string bits = segment_bits(board);
    switch (board.wiring) {
        // Argument 3 is the English level word and 4 the Chinese one; 0 to 2 are shared.
        case WiringKind::kDirect:
            return said(
                "Segments on {0} (a to dp on bits {1}), digit lines on {2}, a digit lit at {3}.",
                "段接 {0}（a 到 dp 依次接位 {1}），位线接 {2}，{4}电平点亮。",
                {segments, bits, digit_pins(board), on_level(board.digit_on_high),
                 on_level_zh(board.digit_on_high)});
        // No lit level is given here: the decoder picks the digit from a number on its inputs, not
        // from one line per digit.
        case WiringKind::kDecoder:
            return said(
                "Segments on {0} (a to dp on bits {1}), a 3-to-8 decoder on {2} (A, B, C) selects "
                "the digit.",
                "段接 {0}（a 到 dp 依次接位 {1}），{2}（A、B、C）上的 3-8 译码器选位。",
                {segments, bits, digit_pins(board)});
        // The level belongs to the digit line behind the latch, not to the latch enables.
        case WiringKind::kTwoLatch:
            return said(
                "Two latches on the bus {0} (a to dp on bits {1}): segment latch enable {2}, digit "
                "latch enable {3}, a digit lit with its line {4}.",
                "两片锁存器接总线 {0}（a 到 dp 依次接位 {1}）：段锁存使能 {2}，位锁存使能 "
                "{3}，位线{5}"
                "电平点亮。",
                {segments, bits, pin(board.segment_latch), pin(board.digit_latch),
                 on_level(board.digit_on_high), on_level_zh(board.digit_on_high)});
        // Here the pins select a decoder output, and the outputs open the latches. Three output
        // numbers are therefore named: one for each latch, and one where the decoder rests so that
        // neither is open.
        case WiringKind::kDecoderLatch:
            return said(
                "Latches on the bus {0} (a to dp on bits {1}), opened by a 3-to-8 decoder on {2} "
                "(A, B, C): Y{3} the segment latch, Y{4} the digit latch, Y{5} between writes; a "
                "digit lit with its line {6}.",
                "总线 {0}（a 到 dp 依次接位 {1}）上的锁存器由 {2}（A、B、C）上的 3-8 "
                "译码器打开：Y{3} "
                "段锁存，Y{4} 位锁存，平时停在 Y{5}；位线{7}电平点亮。",
                {segments, bits, digit_pins(board), std::to_string(board.segment_latch_output),
                 std::to_string(board.digit_latch_output), std::to_string(board.idle_output),
                 on_level(board.digit_on_high), on_level_zh(board.digit_on_high)});
        // Data is serial, so there is no segment port to name and the bit list comes first. The
        // byte sent first ends in the far register because the eight bits of the second push it
        // on. The byte name and the level are each passed in two languages: 4 and 5 English, 6 and
        // 7 Chinese.
        case WiringKind::kShift595:
            return said(
                "Two shift registers in a chain (a to dp on bits {0}): data {1}, shift clock {2}, "
                "latch clock {3}; the {4} byte goes first, into the far register; a digit lit with "
                "its line {5}.",
                "两片级联的移位寄存器（a 到 dp 依次接位 {0}）：数据 {1}，移位时钟 {2}，锁存时钟 "
                "{3}；先送{6}"
                "字节，它进入远端那片；位线{7}电平点亮。",
                {bits, pin(board.shift_data), pin(board.shift_clock), pin(board.shift_latch),
                 board.first_byte == FirstByte::kSegments ? "segment" : "digit",
                 on_level(board.digit_on_high),
                 board.first_byte == FirstByte::kSegments ? "段码" : "位码",
                 on_level_zh(board.digit_on_high)});
        // Each enable is shown with the level it is held at, as in P2.3=1, P2.4=0, because enables
        // of one decoder can need opposite levels.
        case WiringKind::kDecoderEnable: {
            std::string enables;
            for (const LevelPin& level : board.enable_pins) {
                if (!enables.empty()) enables += ", ";
                enables += pin(level.pin) + "=" + (level.high ? "1" : "0");
            }
            return said(
                "Segments on {0} (a to dp on bits {1}), a 3-to-8 decoder on {2} (A, B, C) selects "
                "the digit, its enables held at {3}.",
                "段接 {0}（a 到 dp 依次接位 {1}），{2}（A、B、C）上的 3-8 译码器选位，使能脚固定为 "
                "{3}。",
                {segments, bits, digit_pins(board), enables});
        }
    }
    // Reached only by a value outside the listed wirings; the pair is then empty.
    return {};
}

}  // namespace

// Gives one line for a single language and two for both, English first. kBoth leaves the switch
// for the last return.
std::vector<std::string> comment_lines(const Said& said, CommentLanguage language) {
    switch (language) {
        case CommentLanguage::kEnglish:
            return {said.english};
        case CommentLanguage::kChinese:
            return {said.chinese};
        case CommentLanguage::kBoth:
            break;
    }
    return {said.english, said.chinese};
}

// The C steps and the inline assembler take their comments from here, so a step reads the same in
// either form. The phrase follows the purpose and not the kind of step, since one kind, such as
// clearing pins, can serve several purposes.
Said purpose_said(Purpose purpose, const TickPlan& plan) {
    const std::string t = std::to_string(plan.timer);
    switch (purpose) {
        case Purpose::kRestControls:
            return said("control pins at rest", "控制脚回到静止电平");
        case Purpose::kBlankSegments:
            return said("segments dark", "段全灭");
        case Purpose::kShowSegments:
            return said("segments of this digit lit", "点亮本位的段");
        case Purpose::kNoDigit:
            return said("no digit selected", "不选任何位");
        case Purpose::kSelectDigit:
            return said("this digit selected", "选中本位");
        case Purpose::kOpenSegmentLatch:
            return said("segment latch takes the bus", "段锁存器接收总线");
        case Purpose::kOpenDigitLatch:
            return said("digit latch takes the bus", "位锁存器接收总线");
        case Purpose::kShiftBytes:
            return said("a byte shifted out, highest bit first", "串行移出一个字节，高位在前");
        // Matches the shift loop, which tests bit 7 and shifts left.
        case Purpose::kLatchShift:
            // The outputs keep the old bytes while the new ones move through the chain, so the
            // half-shifted pattern is not seen.
            return said("latch clock: both bytes appear at once", "锁存时钟：两个字节同时输出");
        case Purpose::kEnableDecoder:
            return said("decoder enables at their levels", "译码器使能脚置为固定电平");
        case Purpose::kTimerAuxr:
            return said("timer {0} counts every crystal period", "定时器 {0} 每个晶振周期计数一次",
                        {t});
        case Purpose::kTimerMode:
            return said("timer {0} in mode 1 (16 bits)", "定时器 {0} 工作于方式 1（16 位）", {t});
        case Purpose::kTimerLoad:
            // Separate from the reload: the first count is stored outright in a timer that has no
            // overflow to count from, while later ones are added to what the timer already holds.
            return said("the first tick", "第一次中断的计数初值");
        case Purpose::kTimerReload:
            return said(
                "next tick counted from the overflow: timer stopped, reload added, restarted",
                "下次中断从溢出时刻算起：停定时器、加上重装值、再启动");
        // Names the three switches in the order in which the step sets them.
        case Purpose::kTimerRun:
            return said("timer interrupt on, timer running, interrupts on",
                        "开定时器中断，启动定时器，开总中断");
        case Purpose::kNextDigit:
            return said("next digit at the next tick", "下次中断显示下一位");
    }
    return {};
}

Said start_said() {
    return said("Blanks the display and starts the timer; interrupts are enabled on return.",
                "清空显示并启动定时器；返回时总中断已打开。");
}

Said blank_buffer_said() {
    return said("every digit blank until something is put on it", "在写入内容之前每一位都不亮");
}

Said save_said() {
    return said("registers saved, register bank 0 selected", "保存寄存器，选用第 0 组工作寄存器");
}

Said restore_said() { return said("registers restored", "恢复寄存器"); }

Said figures_said() {
    return said("The figures 0 to 9 and the minus sign, as the segment port takes them.",
                "数字 0 到 9 和负号，按段端口的接法编码。");
}

Said buffer_said(const Board& board) {
    // Printed because a program that writes the buffer directly needs this value to darken a
    // digit, and it depends on the board.
    const std::string blank = hex_byte(blank_byte(board));
    return said(
        "The segment byte each digit shows, digit 1 (leftmost as seen) first; {0} is blank.",
        "每一位显示的段码，第 1 位（看上去最左边）在前；{0} 为不亮。", {blank});
}

Said auxr_said() {
    return said("AUXR of 1T 8051s: bit 7 makes timer 0, bit 6 timer 1, count every crystal period.",
                "1T 8051 的 AUXR：位 7 使定时器 0、位 6 使定时器 1 每个晶振周期计数一次。");
}

Said prototype_said() {
    return said("SDCC puts the interrupt vector where main is: this prototype must be seen there.",
                "SDCC 在 main 所在的文件里放中断向量：那里必须看得到这个原型。");
}

Said tick_said(const TickPlan& plan, const Timing& timing, Dialect toolchain) {
    const std::string t = std::to_string(plan.timer);
    // Cycles are given only where the routine is assembler, whose instructions are known. The
    // other text leaves the number out, and the summary gives it there as approximate.
    if (toolchain == Dialect::kSdcc) {
        return said("Timer {0} interrupt, one digit a tick, in assembler: {1} machine cycles.",
                    "定时器 {0} 中断，每次显示一位，用汇编写成：{1} 个机器周期。",
                    {t, std::to_string(timing.cost)});
    }
    return said("Timer {0} interrupt, one digit a tick.", "定时器 {0} 中断，每次显示一位。", {t});
}

// Has no capital and no full stop, so that a caller can set it inside its own sentence, as the
// summary does after its warning word.
Said flicker_said(const Timing& timing) {
    return said("the display is redrawn {0} times a second, under 60: it may flicker",
                "显示每秒只刷新 {0} 次，低于 60 次，可能闪烁", {tenths(timing.tenths_hz)});
}

// Builds the block in reading order: board and wiring, digit order, timing, cost, then warnings
// and use. Each entry is one paragraph in both languages, and those that depend on the board are
// left out when they do not apply.
std::vector<Said> summary_said(const Board& board, const TickPlan& plan, const Timing& timing,
                               Dialect toolchain) {
    std::vector<Said> out;
    const std::string digits = std::to_string(board.digits);
    const bool cathode = board.common == Common::kCathode;
    out.push_back(said("Scan module of a {0} board: {1} digits, common {2}.",
                       "{0} 接法的扫描显示模块：{1} 位，共{3}。",
                       {std::string(plan.wiring->name), digits, cathode ? "cathode" : "anode",
                        cathode ? "阴" : "阳"}));
    out.push_back(wiring_said(board));
    // One select line per digit from left to right, so a board wired in reverse shows a falling
    // list such as 3,2,1,0.
    std::vector<unsigned> lines = select_lines(board);
    out.push_back(said("Digits 1 to {0}, left to right as seen, use select lines {1}.",
                       "第 1 到第 {0} 位（看上去从左到右）依次使用位线 {1}。",
                       {digits, numbers(lines)}));
    // The two flags give three wordings, and both set is tested first. The Chinese choice repeats
    // the same tests and has to be changed along with the English one.
    if (board.flip || board.mirror) {
        out.push_back(said("The display is seen {0}: codes and digit order are drawn so.",
                           "显示器是{1}看的：段码和位序都已按此处理。",
                           {board.flip && board.mirror ? "turned and mirrored"
                            : board.flip               ? "turned by 180 degrees"
                                                       : "in a mirror",
                            board.flip && board.mirror ? "翻转并镜像"
                            : board.flip               ? "旋转 180 度"
                                                       : "在镜子里"}));
    }
    const std::string t = std::to_string(board.timer);
    // Ties the figures together: at 12 MHz with 12 periods a count, 2000 counts are 2000 us; eight
    // digits then take 16 ms a round, which is 62.5 redraws a second.
    out.push_back(said(
        "Timer {0}, mode 1, one count every {1} crystal periods at {2} MHz: a tick of {3} counts "
        "({4} us). One digit lights a tick, so the display is redrawn {5} times a second.",
        "定时器 {0}，方式 1，晶振 {2} MHz，每 {1} 个晶振周期计数一次：每次中断 {3} 个计数（{4} "
        "微秒）。"
        "每次中断点亮一位，所以整个显示每秒刷新 {5} 次。",
        {t, std::to_string(board.cycle), megahertz(board.crystal_hz), std::to_string(timing.counts),
         tenths(timing.tenths_us), tenths(timing.tenths_hz)}));
    // For 1000 counts and 7 stopped cycles the constant is 65536 - 1000 + 7 = 64543, or 0xFC1F. If
    // the timer had reached 5 when it was stopped, it restarts at 64548 and overflows 988 counts
    // later: 5 + 7 + 988 = 1000, whatever the latency was.
    out.push_back(said(
        "Each tick adds {0} (65536 - {1} + {2}) to the running count with the timer stopped for "
        "{2} cycles, so the latency of the interrupt does not lengthen the tick.",
        "每次中断在定时器停止 {2} 个周期期间把 {0}（65536 - {1} + {2}）加到正在走的计数上，"
        "所以中断响应的延迟不会拉长间隔。",
        {hex16(timing.reload), std::to_string(timing.counts), std::to_string(timing.stopped)}));
    const std::string share = tenths(timing.cpu_tenths_percent);
    // The assembler routine has a fixed length, so its cost is stated plainly. For C51 the stopped
    // time depends on the code the compiler makes, so the assumed instructions are printed for
    // comparison with a listing: two more stopped cycles there mean a sum larger by 2.
    if (toolchain == Dialect::kSdcc) {
        out.push_back(
            said("The routine takes {0} machine cycles a tick (longest path, with the call of the "
                 "interrupt): {1} percent of the CPU.",
                 "中断函数每次用 {0} 个机器周期（最长路径，含中断调用）：占 CPU 的百分之 {1}。",
                 {std::to_string(timing.cost), share}));
    } else {
        out.push_back(
            said("C51 is assumed to compile the reload to MOV A,TLx / ADD A,#low / MOV R7,A / MOV "
                 "A,THx / ADDC A,#high / MOV THx,A / MOV TLx,R7 / SETB TRx: {0} cycles stopped. If "
                 "your listing shows otherwise, change the sum by the difference.",
                 "这里假定 C51 把重装编译为 MOV A,TLx / ADD A,#low / MOV R7,A / MOV A,THx / ADDC "
                 "A,#high / MOV THx,A / MOV TLx,R7 / SETB TRx：停止 {0} "
                 "个周期。若列表文件不同，请按差值修改和数。",
                 {std::to_string(timing.stopped)}));
        out.push_back(
            said("The routine takes about {0} machine cycles a tick: about {1} percent of the CPU.",
                 "中断函数每次约用 {0} 个机器周期：约占 CPU 的百分之 {1}。",
                 {std::to_string(timing.cost), share}));
    }
    // With a cycle of 1 the timer counts crystal periods while the costs are in machine cycles of
    // a 12-clock part, so the two no longer match one to one.
    if (board.cycle == 1) {
        out.push_back(said(
            "On a 1T 8051 instructions take other numbers of clocks than on a 12-clock one: the "
            "cycles of the routine and the stopped counts are estimates there.",
            "在 1T 8051 上指令所需的时钟数与 12T 的不同：中断函数的周期数和停止计数只是估计值。"));
    }
    if (timing.flickers) {
        // The phrase is shared, and the capital, the warning word and the full stop are added here
        // for each language.
        const Said flicker = flicker_said(timing);
        out.push_back({"Warning: " + flicker.english + ".", "警告：" + flicker.chinese + "。"});
    }
    // Rests on the start routine, which fills the whole buffer with the blank byte before the
    // timer steps run.
    out.push_back(said(
        "Call display_start() once: it blanks the display and enables interrupts. A digit stays "
        "blank until display_put, display_code, display_number or display_text puts something on "
        "it.",
        "调用一次 display_start()：它清空显示并打开中断。在 display_put、display_code、"
        "display_number 或 display_text 写入之前，各位都不亮。"));
    // On this wiring the main program shares the bus and the decoder inputs with the tick. A tick
    // between selecting an output and writing would change both, hence EA off around the access,
    // and the decoder has to be back at rest before the next tick can come.
    if (plan.wiring->kind == WiringKind::kDecoderLatch) {
        out.push_back(
            said("The decoder rests on Y{0}: a main program that uses the other outputs clears EA, "
                 "selects its output, writes, and puts the decoder back on Y{0} before setting EA.",
                 "译码器平时停在 Y{0}：主程序要用其他输出时，先清 "
                 "EA，选中输出并写入，再把译码器放回 Y{0}，然后置 EA。",
                 {std::to_string(board.idle_output)}));
    }
    return out;
}

}  // namespace kavelo::board
