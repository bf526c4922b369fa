/*
 * Writes the whole display module as assembler text for sdas8051 or A51. module_asm runs the
 * writers in the order of the finished text, and they all append to one AsmLines. The head
 * declares the data and then switches to the code segment, on which the tables and routines after
 * it rely. Comments are built as sentences in several languages and reduced to those asked for
 * when they are written. The two toolchains differ mainly in how the data is placed and who
 * supplies the timer vector.
 */
#include "module_asm.h"

#include <utility>
#include <vector>

#include "assembler_syntax.h"
#include "buffer_plan.h"
#include "buffer_routines.h"
#include "module_comments.h"

namespace kavelo::board {
namespace {

constexpr std::string_view kIndent = "        ";
// Equals the indent of 8 plus the eight columns instruction_text gives a mnemonic, so the operands
// of directives line up with those of such instructions.
constexpr std::size_t kOperandColumn = 16;

// Lines of one assembler text, each ended.
class AsmLines {
  public:
    // Keeps references only, so the syntax and the text settings must outlive this object.
    AsmLines(const AssemblerSyntax& syntax, const ModuleText& text)
        : syntax_(syntax), text_(text) {}
    void add(std::string_view line) { out_.append(line).append(text_.line_end); }
    void blank() { out_.append(text_.line_end); }
    // For text that is already finished: no line end is added, so it must bring its own.
    void raw(std::string_view text) { out_.append(text); }
    // A sentence in the languages asked for, as comment lines.
    void comment(const Said& said, std::string_view indent = "") {
        for (const std::string& line : comment_lines(said, text_.language)) {
            add(std::string(indent) + std::string(syntax_.comment) + " " + line);
        }
    }
    // A directive and its operands, in the columns of an instruction.
    void directive(std::string_view name, std::string_view operands = {}) {
        std::string line = std::string(kIndent) + std::string(name);
        if (!operands.empty()) {
            // Pads to the operand column, or by one space when the name already reaches it, so the
            // name and operands never run together.
            line.resize(std::max(line.size() + 1, kOperandColumn), ' ');
            line += operands;
        }
        add(line);
    }
    void label(std::string_view name, bool global = false) {
        add(std::string(name) + std::string(global ? syntax_.global_suffix : syntax_.label_suffix));
    }
    // A label and the bytes of data memory it names.
    void reserve(std::string_view name, bool global, unsigned bytes) {
        // Builds the label itself instead of calling label(), which would end the line before the
        // space directive.
        std::string line =
            std::string(name) + std::string(global ? syntax_.global_suffix : syntax_.label_suffix);
        line.resize(std::max(line.size() + 1, kOperandColumn), ' ');
        add(line + std::string(syntax_.space_directive) + " " + std::to_string(bytes));
    }
    void instruction(const Instruction& i, std::string_view routine) {
        // Label number 0 means that the instruction has none, so numbering within a routine starts
        // at 1. The routine's name is passed along with the number to spell the label.
        if (i.label != 0) label(syntax_label(syntax_, routine, i.label));
        add(syntax_instruction(syntax_, i, routine));
    }
    // Moves the text out, so it is the last call on the object.
    std::string take() { return std::move(out_); }

  private:
    const AssemblerSyntax& syntax_;
    const ModuleText& text_;
    std::string out_;
};

bool sdas(const ModuleText& text) { return text.toolchain == Dialect::kSdcc; }

// "0x000B": a code address as the 8051's books write it.
std::string hex_address(unsigned value) {
    // Replaces the four zeros from the right, the lowest four bits first. 11 puts B at position 5
    // and leaves 0x000B; bits above the sixteenth are ignored.
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text = "0x0000";
    for (std::size_t i = 0; i < 4; ++i) text[5 - i] = kDigits[(value >> (4 * i)) & 0xFU];
    return text;
}

// How the module joins a program, in each toolchain.
std::vector<Said> usage_said(const Board& board, const TickPlan& plan, const ModuleText& text) {
    // The 8051 places the vector of interrupt n at 8 * n + 3: timer 0 is interrupt 1, at 0x000B,
    // and timer 1 is interrupt 3, at 0x001B.
    const std::string vector = hex_address(8 * interrupt_number(plan) + 3);
    if (sdas(text)) {
        return {
            {"Assemble it with sdas8051 -plosgff and link it with an SDCC main that includes the "
             "header: its prototype of display_tick makes SDCC put the timer vector (ljmp "
             "_display_tick at " +
                 vector + ") in main. A main in assembler puts it there itself.",
             "用 sdas8051 -plosgff 汇编，与包含头文件的 SDCC main 一起链接：头文件里 display_tick "
             "的原型让 SDCC 在 main 中放好定时器中断向量（" +
                 vector + " 处的 ljmp _display_tick）。用汇编写的 main 要自己放。"},
            {"The routines take their parameters as SDCC passes them and use the registers "
             "SDCC lets a function use.",
             "各子程序按 SDCC 的方式接收参数，只使用 SDCC 允许函数使用的寄存器。"},
        };
    }
    const std::string start = std::to_string(kA51DataStart);
    // The last byte taken, not the one after it: the buffer fills one byte per digit and the
    // current position follows. Four digits take five bytes, start to start + 4.
    const std::string end = std::to_string(kA51DataStart + board.digits);
    return {
        {"Include it in your program after its code, before END ($INCLUDE or pasted): it puts "
         "the timer vector (LJMP display_tick at " +
             vector + ") in place itself.",
         "把它放在程序代码之后、END 之前（$INCLUDE 或直接粘贴）：它自己放好定时器中断向量（" +
             vector + " 处的 LJMP display_tick）。"},
        {"The buffer and the digit at hand take the data bytes " + start + " to " + end +
             " (decimal, DSEG AT): keep the stack (SP) and your variables off them.",
         "缓冲区和当前位占用数据存储器 " + start + " 到 " + end +
             "（十进制，DSEG AT）：堆栈（SP）和你的变量不要与之重叠。"},
        {"The routines take their parameters in registers as Keil C51 passes them (R7, R5, "
         "R4 to R7, DPTR), in register bank 0.",
         "各子程序按 Keil C51 的方式用寄存器接收参数（R7、R5、R4 到 R7、DPTR），使用第 0 "
         "组寄存器。"},
    };
}

// Writes the opening comments, the declarations and the data. It must run first, because it leaves
// the assembler in the code segment.
void head(const Board& board, const TickPlan& plan, const Timing& timing, const ModuleText& text,
          AsmLines& out) {
    const AssemblerSyntax& syntax = assembler_syntax(text.toolchain);
    std::vector<Said> sentences = summary_said(board, plan, timing, kAssemblerTick);
    for (Said& said : usage_said(board, plan, text)) sentences.push_back(std::move(said));
    for (const Said& said : sentences) out.comment(said);
    out.blank();
    // Only the sdas8051 text is assembled by itself and linked, so only it names a module and
    // exports symbols. The position is not among them and stays private.
    if (sdas(text)) {
        out.directive(".module", "display");
        for (const std::string_view name : {kBufferName, kStartName, kTickName}) {
            out.directive(".globl", syntax_symbol(syntax, name));
        }
        out.blank();
    }
    out.comment(buffer_said(board));
    if (sdas(text)) {
        // Here the linker chooses the address of the data, whereas A51 gets a fixed one from
        // kA51DataStart, the start of the range named in the usage comment.
        out.directive(".area", "DSEG (DATA)");
    } else {
        out.directive("DSEG", "AT " + syntax_byte(syntax, kA51DataStart));
    }
    // The label on the line of its DS: MCU 8051 IDE's assembler gives a
    // label standing alone a code address.
    out.reserve(syntax_symbol(syntax, kBufferName), true, plan.digits);
    // Must directly follow the buffer, as the range given in the usage comment counts it as the
    // byte after the last digit.
    out.reserve(syntax_symbol(syntax, kPositionName), false, 1);
    out.blank();
    // Leaves the data segment; without this the tables and routines that follow would be assembled
    // into data memory.
    out.directive(sdas(text) ? ".area" : "CSEG", sdas(text) ? "CSEG (CODE)" : "");
    out.blank();
}

Instruction simple(std::string mnemonic, std::vector<Operand> operands) {
    Instruction i;
    i.mnemonic = std::move(mnemonic);
    i.operands = std::move(operands);
    return i;
}

// Immediates and labels use the value and the named kinds use the name; registers need neither.
Operand operand(Operand::Kind kind, std::string name = {}, unsigned value = 0) {
    Operand o;
    o.kind = kind;
    o.name = std::move(name);
    o.value = value;
    return o;
}

// The blank buffer: R0 runs over it, so that no table of blanks is needed.
std::vector<Instruction> blank_buffer(const TickPlan& plan, unsigned label) {
    using Kind = Operand::Kind;
    // A counts the digits while R0 points at the byte to blank. The label stands on the store, so
    // R0 and A are loaded once: with 4 digits A runs 4, 3, 2, 1, 0 and four bytes are written.
    // There must be at least one digit, as A starting at 0 would wrap to 255 and go on. The
    // position is set to 0 last.
    const std::string buffer(kBufferName);
    Instruction store =
        simple("mov", {operand(Kind::kAtR0), operand(Kind::kImmediate, {}, plan.blank)});
    store.label = label;
    Instruction position = simple("mov", {operand(Kind::kVariable, std::string(kPositionName)),
                                          operand(Kind::kImmediate, {}, 0)});
    return {
        simple("mov", {operand(Kind::kR0), operand(Kind::kAddressOf, buffer)}),
        simple("mov", {operand(Kind::kA), operand(Kind::kImmediate, {}, plan.digits)}),
        store,
        simple("inc", {operand(Kind::kR0)}),
        simple("dec", {operand(Kind::kA)}),
        simple("jnz", {operand(Kind::kLabel, {}, label)}),
        position,
    };
}

// Blanks the buffer and resets the position before the plan's own start steps run, then returns to
// the caller.
void start_routine(const TickPlan& plan, const ModuleText& text, AsmLines& out) {
    const AssemblerSyntax& syntax = assembler_syntax(text.toolchain);
    const std::string routine(kStartName);
    out.comment(start_said());
    out.comment({"Uses A, R0.", "使用 A、R0。"});
    out.label(syntax_symbol(syntax, routine), sdas(text));
    // One counter serves the whole routine. The blanking loop takes label 1, and instructions()
    // gets the counter's address to number its own labels from 2 on, so no two collide.
    unsigned next_label = 1;
    out.comment(blank_buffer_said(), kIndent);
    for (const Instruction& i : blank_buffer(plan, next_label++)) out.instruction(i, routine);
    for (const Step& step : plan.start) {
        out.comment(purpose_said(step.purpose, plan), kIndent);
        for (const Instruction& i : instructions(step, plan, &next_label)) {
            out.instruction(i, routine);
        }
    }
    out.add(syntax_instruction(syntax, simple("ret", {}), routine));
}

// The index in tick_routine(plan) of each step's first instruction.
std::vector<std::size_t> step_starts(const TickPlan& plan) {
    // Repeats the layout of tick_routine without its text: a fixed number of instructions first,
    // then the steps in order. With R0 unused, steps of 2 and 5 instructions start at 3 and 5. If
    // tick_routine saves its registers differently, the 4 and 3 must change with it, or the
    // comments land on the wrong instructions.
    std::vector<std::size_t> starts;
    std::size_t at = tick_uses_r0(plan) ? 4 : 3;  // after the registers saved
    unsigned label = 1;
    for (const Step& step : plan.tick) {
        starts.push_back(at);
        at += instructions(step, plan, &label).size();
    }
    return starts;
}

// tick_routine returns one flat list of instructions, so the comments are put back by index:
// step_starts tells where each step begins, and the restoring part is counted from the end.
void tick_routine_text(const TickPlan& plan, const Timing& timing, const ModuleText& text,
                       AsmLines& out) {
    const AssemblerSyntax& syntax = assembler_syntax(text.toolchain);
    const std::string routine(kTickName);
    out.comment(tick_said(plan, timing, kAssemblerTick));
    out.label(syntax_symbol(syntax, routine), sdas(text));
    const std::vector<Instruction> body = tick_routine(plan);
    const std::vector<std::size_t> starts = step_starts(plan);
    // Counted from the end, so it holds whatever the length of the steps; the 4 and 3 must match
    // the closing instructions of tick_routine.
    const std::size_t restore = body.size() - (tick_uses_r0(plan) ? 4 : 3);
    out.comment(save_said(), kIndent);
    for (std::size_t i = 0, step = 0; i < body.size(); ++i) {
        // A loop rather than an if, because a step without instructions shares its start with the
        // next one and both comments belong here. step is not reset between instructions.
        for (; step < starts.size() && starts[step] == i; ++step) {
            out.comment(purpose_said(plan.tick[step].purpose, plan), kIndent);
        }
        if (i == restore) out.comment(restore_said(), kIndent);
        out.instruction(body[i], routine);
    }
}

// A51: the vector, placed last so that the code before it runs on where the
// program left off.
void a51_vector(const TickPlan& plan, AsmLines& out) {
    const AssemblerSyntax& syntax = kA51Syntax;
    out.comment({"The timer " + std::to_string(plan.timer) + " vector.",
                 "定时器 " + std::to_string(plan.timer) + " 中断向量。"});
    // The slots of neighbouring vectors are eight bytes apart, enough for the three bytes of an
    // LJMP but not for the routine itself.
    out.directive("CSEG", "AT " + syntax_byte(syntax, 8 * interrupt_number(plan) + 3));
    out.directive("LJMP", syntax_symbol(syntax, kTickName));
}

}  // namespace

// The tables arrive as finished text and go in unchanged right after the head, while the code
// segment is open. The timer vector is added for A51 only, since with SDCC the main program
// provides it, as the usage comment tells the reader.
std::string module_asm(const Board& board, const TickPlan& plan, const Timing& timing,
                       const ModuleText& text, std::string_view tables) {
    AsmLines out(assembler_syntax(text.toolchain), text);
    head(board, plan, timing, text, out);
    out.raw(tables);
    out.blank();
    out.raw(buffer_routines_asm(buffer_routines_plan(board), text.toolchain));
    out.blank();
    start_routine(plan, text, out);
    out.blank();
    tick_routine_text(plan, timing, text, out);
    if (!sdas(text)) {
        out.blank();
        a51_vector(plan, out);
    }
    return out.take();
}

}  // namespace kavelo::board
