/*
 * Turns a scan plan into the C text of a display module, built line by line in CLines and joined
 * as strings. The plan's start steps become the start routine; its tick steps become the timer
 * interrupt, as C statements from step_c or, where the dialect asks for it, as inline assembler
 * from tick_routine. module_c fixes the order: summary, figures, buffer and position, buffer
 * routines, start, tick. Definitions, header declarations and the list of clashing names are
 * written separately, so a name or signature changed in one has to change in the others.
 */
#include "module_c.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "assembler_syntax.h"
#include "buffer_plan.h"
#include "buffer_routines.h"
#include "c_lines.h"
#include "generated_text.h"
#include "module_comments.h"

namespace kavelo::board {
namespace {

// Cuts a complement back to one byte: ~ works on the full width of unsigned, so bit 3 gives 0xFF &
// ~0x08 = 0xF7 and not a wider constant.
constexpr unsigned kAllBits = 0xFF;

std::string port(unsigned number) { return "P" + std::to_string(number); }

const DialectChoices& choices(const ModuleText& text) { return dialect_choices(text.toolchain); }

// The array name is appended to this text directly, so the dialect's string has to end with its
// own space.
std::string code_type(const ModuleText& text) { return std::string(choices(text).code_type); }

// The buffer and the position in data memory, where the routine reaches
// them through R0 and direct addresses whatever the memory model.
std::string data_type(const ModuleText& text) { return std::string(choices(text).data_type); }

// The definition and the prototype both take their attribute from here, so the two agree on the
// interrupt number, which follows from the plan's timer.
std::string interrupt_attribute(const TickPlan& plan, const ModuleText& text) {
    const DialectChoices& c = choices(text);
    return std::string(c.interrupt_open) + std::to_string(interrupt_number(plan)) +
           std::string(c.interrupt_close);
}

// The segment buffer and the select table are read at the same position, so entry n of one has to
// belong to the digit in entry n of the other.
std::string buffer_at(std::string_view array) {
    return std::string(array) + "[" + std::string(kPositionName) + "]";
}

// What a step writes, as a C expression.
std::string source_c(const Board& board, const TickPlan& plan, Source source) {
    // Blank and no-digit are constants known from the plan, written as literals; the other two are
    // array reads made at run time. kSelect leaves the switch for the return below it, which also
    // ends the function for the compiler.
    switch (source) {
        case Source::kBlank:
            return hex_byte(plan.blank);
        case Source::kNoDigit:
            return hex_byte(plan.no_digit);
        case Source::kSegments:
            return buffer_at(kBufferName);
        case Source::kSelect:
            break;
    }
    return buffer_at(board.select_table);
}

// The shift loop in C: ORL/ANL on the port latch, never the pins read.
void shift_c(const Board& board, const TickPlan& plan, const Step& step, CLines& out,
             std::string_view indent) {
    // Masks are worked out here so that the generated loop holds only constants: data on bit 4
    // gives |= 0x10 for a one and &= 0xEF for a zero. Data and clock may sit on different ports.
    const std::string in(indent);
    const std::string data = port(step.data.port);
    const std::string clock = port(step.clock.port);
    const unsigned data_bit = 1U << step.data.bit;
    const unsigned clock_bit = 1U << step.clock.bit;
    // The byte is copied first because the loop shifts it away, while the buffer or table entry
    // has to survive for the next round.
    out.add(in + "shift_byte = " + source_c(board, plan, step.source) + ";");
    // Eight passes test bit 7 and then shift left, so the highest bit leaves first: 0xC0 goes out
    // as 1,1,0,0,0,0,0,0.
    out.add(in + "for (shift_count = 8; shift_count != 0; --shift_count) {");
    out.add(in + "    if (shift_byte & 0x80) {");
    out.add(in + "        " + data + " |= " + hex_byte(data_bit) + ";");
    out.add(in + "    } else {");
    out.add(in + "        " + data + " &= " + hex_byte(kAllBits & ~data_bit) + ";");
    out.add(in + "    }");
    // The clock rises after the data pin is settled and falls before the next bit changes it.
    // Swapping these lines with the data writes would clock in the previous bit. The loop leaves
    // the clock low.
    out.add(in + "    " + clock + " |= " + hex_byte(clock_bit) + ";");
    out.add(in + "    " + clock + " &= " + hex_byte(kAllBits & ~clock_bit) + ";");
    out.add(in + "    shift_byte <<= 1;");
    out.add(in + "}");
}

// One step as C statements; the reload of the tick is Keil's (SDCC's tick is
// assembler).
void step_c(const Board& board, const TickPlan& plan, const Step& step, CLines& out) {
    constexpr std::string_view kIndent = "    ";
    const std::string in(kIndent);
    const std::string p = port(step.port);
    const std::string t = std::to_string(plan.timer);
    // The comment is written once per step, ahead of however many statements the step needs.
    out.comment(purpose_said(step.purpose, plan), kIndent);
    switch (step.kind) {
        case StepKind::kWritePort:
            out.add(in + p + " = " + source_c(board, plan, step.source) + ";");
            return;
        // The mask names the pins to change and is inverted for the AND: 0x0C becomes &= 0xF3, so
        // the other six pins keep their latch.
        case StepKind::kClearPins:
            out.add(in + p + " &= " + hex_byte(kAllBits & ~step.mask) + ";");
            return;
        case StepKind::kSetPins:
            out.add(in + p + " |= " + hex_byte(step.mask) + ";");
            return;
        case StepKind::kTogglePins:
            out.add(in + p + " ^= " + hex_byte(step.mask) + ";");
            return;
        // An AND can only pull pins low, so the table entry needs ones at every pin that is to
        // stay as it was. The OR below is the reverse: its entries need zeros there.
        case StepKind::kAndSelect:
            out.add(in + p + " &= " + source_c(board, plan, Source::kSelect) + ";");
            return;
        case StepKind::kOrSelect:
            out.add(in + p + " |= " + source_c(board, plan, Source::kSelect) + ";");
            return;
        // Leaves the pins low whatever they were before; it gives a full high pulse when they
        // start low.
        case StepKind::kPulsePins:
            out.add(in + p + " |= " + hex_byte(step.mask) + ";");
            out.add(in + p + " &= " + hex_byte(kAllBits & ~step.mask) + ";");
            return;
        // Two XORs with the same mask bring the pins back to where they started, so several pins
        // can change together and return: 0xA0 with mask 0x60 goes to 0xC0 and back to 0xA0. The
        // step relies on the pins being at rest when it begins.
        case StepKind::kPulseOutput:
            out.add(in + p + " ^= " + hex_byte(step.mask) + ";");
            out.add(in + p + " ^= " + hex_byte(step.mask) + ";");
            return;
        case StepKind::kShiftOut:
            shift_c(board, plan, step, out, kIndent);
            return;
        // ORed in, so the other AUXR bits keep what the program has set.
        case StepKind::kSetAuxr:
            out.add(in + "AUXR |= " + hex_byte(step.mask) + ";");
            return;
        // Each timer owns one half of TMOD. For timer 1 the shift is 4, which gives &= 0x0F and
        // then |= 0x10: the old mode, gate and counter bits go, mode 1 comes in, and timer 0's
        // half is untouched.
        case StepKind::kTimerMode: {
            const unsigned shift = plan.timer * 4;
            out.add(in + "TMOD &= " + hex_byte(kAllBits & ~(0x0FU << shift)) + ";");
            out.add(in + "TMOD |= " + hex_byte(0x01U << shift) + ";");
            return;
        }
        // The high byte is not masked, so first_reload has to fit 16 bits; 0xFC18 is written as
        // 0xFC and 0x18.
        case StepKind::kLoadTimer:
            out.add(in + "TH" + t + " = " + hex_byte(plan.first_reload >> 8) + ";");
            out.add(in + "TL" + t + " = " + hex_byte(plan.first_reload & kAllBits) + ";");
            return;
        // The timer stands still while its two bytes are read and written, otherwise a carry
        // between the reads would give a wrong count. The sum keeps the counts made since the
        // overflow: a timer at 0x0005 with reload 0xFC1F restarts at 0xFC24. The inner parentheses
        // matter, since + binds tighter than |. The step uses display_count, which tick_c declares
        // and start_c does not.
        case StepKind::kAddReload:
            out.add(in + "TR" + t + " = 0;");
            out.add(in + "display_count = ((unsigned int)TH" + t + " << 8 | TL" + t + ") + " +
                    hex_byte(plan.reload >> 8) + hex_byte(plan.reload & kAllBits).substr(2) + ";");
            out.add(in + "TH" + t + " = (unsigned char)(display_count >> 8);");
            out.add(in + "TL" + t + " = (unsigned char)display_count;");
            out.add(in + "TR" + t + " = 1;");
            return;
        // The global enable comes last, so no interrupt is accepted through it before the timer is
        // set going.
        case StepKind::kStartTimer:
            out.add(in + "ET" + t + " = 1;");
            out.add(in + "TR" + t + " = 1;");
            out.add(in + "EA = 1;");
            return;
        // Wraps by equality: with 4 digits the position runs 0, 1, 2, 3, 0. It therefore has to
        // start below the digit count, which the zero written in start_c ensures.
        case StepKind::kNextDigit:
            out.add(in + "if (++" + std::string(kPositionName) +
                    " == " + std::to_string(plan.digits) + ") {");
            out.add(in + "    " + std::string(kPositionName) + " = 0;");
            out.add(in + "}");
            return;
    }
}

bool has_shift(const std::vector<Step>& steps) {
    return std::any_of(steps.begin(), steps.end(),
                       [](const Step& s) { return s.kind == StepKind::kShiftOut; });
}

// Declared only when a step shifts, which spares an unused-variable warning. It has to be called
// before the first statement of the body, since C51 accepts declarations only at the head of a
// block.
void shift_locals(const std::vector<Step>& steps, CLines& out) {
    if (has_shift(steps)) out.add("    unsigned char shift_byte, shift_count;");
}

// The buffer is blanked and the position zeroed ahead of the plan's steps, because a step that
// enables interrupts can let a tick in at once, and that tick reads both.
void start_c(const Board& board, const TickPlan& plan, const ModuleText& text, CLines& out) {
    out.comment(start_said());
    out.add("void " + std::string(kStartName) + "(void)");
    out.add("{");
    out.add("    unsigned char digit;");
    shift_locals(plan.start, out);
    out.blank();
    out.comment(blank_buffer_said(), "    ");
    out.add("    for (digit = 0; digit < " + std::to_string(plan.digits) + "; ++digit) {");
    out.add("        " + std::string(kBufferName) + "[digit] = " + hex_byte(plan.blank) + ";");
    out.add("    }");
    out.add("    " + std::string(kPositionName) + " = 0;");
    for (const Step& step : plan.start) step_c(board, plan, step, out);
    out.add("}");
    (void)text;
}

// The C form of the tick, with the plan's steps in their order. display_count holds the 16-bit sum
// of the reload step.
void tick_c(const Board& board, const TickPlan& plan, const ModuleText& text, CLines& out) {
    out.add("void " + std::string(kTickName) + "(void)" + interrupt_attribute(plan, text));
    out.add("{");
    out.add("    unsigned int display_count;");
    shift_locals(plan.tick, out);
    out.blank();
    for (const Step& step : plan.tick) step_c(board, plan, step, out);
    out.add("}");
}

// SDCC: the routine in assembler, so its cycles are the ones counted.
void tick_inline_asm(const TickPlan& plan, const ModuleText& text, CLines& out) {
    out.add("void " + std::string(kTickName) + "(void)" + interrupt_attribute(plan, text));
    out.add("{");
    out.add("    __asm");
    // The instructions come from tick_routine as one flat list without step boundaries, so the
    // boundaries are found again by measuring each step.
    const std::vector<Instruction> routine = tick_routine(plan);
    // The comment of each step stands before its first instruction.
    std::vector<std::pair<std::size_t, Purpose>> comments;
    {
        // Index of the first step's first instruction: three instructions of entry code stand
        // before it, four when R0 is used too. If tick_routine's entry changes, this number has to
        // follow, or the comments drift from their instructions.
        std::size_t at = tick_uses_r0(plan) ? 4 : 3;
        unsigned label = 1;
        for (const Step& step : plan.tick) {
            comments.emplace_back(at, step.purpose);
            // Only the length is used here. With R0 in use and a first step of two instructions,
            // the comments land at 4 and 6. The label counter is carried along because the call
            // needs one.
            at += instructions(step, plan, &label).size();
        }
    }
    out.comment(save_said(), "    ");
    std::size_t next_comment = 0;
    for (std::size_t i = 0; i < routine.size(); ++i) {
        // A loop and not a single test, since a step that yields no instructions shares its index
        // with the next one.
        while (next_comment < comments.size() && comments[next_comment].first == i) {
            out.comment(purpose_said(comments[next_comment].second, plan), "    ");
            ++next_comment;
        }
        // Marks the start of the closing sequence, the last four instructions with R0 and the last
        // three without: of 20 instructions with R0 it stands before index 16. It has to match the
        // end of tick_routine as the count above matches its start.
        if (i + 1 == routine.size() - (tick_uses_r0(plan) ? 3 : 2)) {
            out.comment(restore_said(), "    ");
        }
        const Instruction& instruction = routine[i];
        // Zero means that the instruction carries no label.
        if (instruction.label != 0) {
            out.add(syntax_label(kSdccInlineSyntax, kTickName, instruction.label) +
                    std::string(kSdccInlineSyntax.label_suffix));
        }
        out.add(syntax_instruction(kSdccInlineSyntax, instruction, kTickName));
    }
    out.add("    __endasm;");
    out.add("}");
}

// Each code passes through wired_code, so the list holds bytes as the port needs them. The array
// is declared with 11 elements, so the table should supply ten figures and the minus sign, in that
// order.
std::string figures_list(const Board& board) {
    std::string list;
    for (const unsigned code : board.table.figures) {
        if (!list.empty()) list += ",";
        list += hex_byte(wired_code(board, code));
    }
    return list;
}

}  // namespace

std::string module_includes(const Board& board, const ModuleText& text) {
    CLines out(text);
    out.add("#include <" + std::string(choices(text).register_header) + ">");
    // A cycle of 1 means that the timer counts every crystal period, the case in which AUXR is
    // needed; other boards get no declaration of it.
    if (board.cycle == 1) {
        out.comment(auxr_said());
        out.add(std::string(choices(text).auxr_declaration));
    }
    return out.take();
}

std::string module_c(const Board& board, const TickPlan& plan, const Timing& timing,
                     const ModuleText& text) {
    CLines out(text);
    const Dialect toolchain = text.toolchain;
    out.blank();
    out.blank();
    out.block(summary_said(board, plan, timing, toolchain));
    out.blank();
    out.comment(figures_said());
    out.add(std::string(code_type(text)) + std::string(kFiguresName) + "[11]={" +
            figures_list(board) + "};");
    out.blank();
    out.comment(buffer_said(board));
    // Volatile because the main program writes the buffer while the interrupt reads it. The
    // position is static and stays out of the header: only the module's own code uses it.
    out.add("volatile " + data_type(text) + std::string(kBufferName) + "[" +
            std::to_string(plan.digits) + "];");
    out.add("static " + data_type(text) + std::string(kPositionName) + ";");
    std::string text_out = out.take();
    // The buffer routines arrive as finished text, so the module is built in two CLines with this
    // text between them. When there is none, its separating line end is dropped as well.
    const std::string routines = buffer_routines_c(buffer_routines_plan(board), toolchain);
    if (!routines.empty()) text_out += text.line_end + routines;
    CLines rest(text);
    rest.blank();
    start_c(board, plan, text, rest);
    rest.blank();
    rest.comment(tick_said(plan, timing, toolchain));
    // The dialect decides the form of the tick; the comment above it is built for the same
    // toolchain.
    if (choices(text).tick_in_assembler) {
        tick_inline_asm(plan, text, rest);
    } else {
        tick_c(board, plan, text, rest);
    }
    return text_out + rest.take();
}

// The signatures are spelled out here by hand and have to match the definitions. display_text is
// declared only for a table with ASCII codes, the same condition as in module_names.
std::string module_declarations(const Board& board, const TickPlan& plan, const ModuleText& text) {
    CLines out(text);
    out.add("extern volatile " + data_type(text) + std::string(kBufferName) + "[" +
            std::to_string(plan.digits) + "];");
    out.add("void display_start(void);");
    out.add("void display_put(unsigned char digit, unsigned char index);");
    out.add("void display_code(unsigned char digit, unsigned char segments);");
    out.add("void display_dp(unsigned char digit, unsigned char on);");
    out.add("void display_clear(void);");
    out.add("void display_number(long value, unsigned char decimals);");
    if (board.table.ascii) out.add("void display_text(const char *text);");
    if (choices(text).interrupt_prototype) {
        out.comment(prototype_said());
        out.add("void " + std::string(kTickName) + "(void)" + interrupt_attribute(plan, text) +
                ";");
    }
    return out.take();
}

// Includes the static position, since a user's name in the same source file could still collide
// with it.
std::vector<std::string> module_names(const Board& board) {
    std::vector<std::string> names = {
        std::string(kBufferName),
        std::string(kPositionName),
        std::string(kFiguresName),
        std::string(kStartName),
        std::string(kTickName),
        "display_put",
        "display_code",
        "display_dp",
        "display_clear",
        "display_number",
    };
    if (board.table.ascii) names.emplace_back("display_text");
    return names;
}

bool register_header_defines(std::string_view name, Dialect toolchain) {
    // reg51.h and SDCC's 8051.h: the registers and bits of the 8051.
    static constexpr std::array<std::string_view, 66> kCommon = {
        "P0",  "SP",   "DPL",  "DPH", "PCON", "TCON", "TMOD", "TL0", "TL1",  "TH0", "TH1",
        "P1",  "SCON", "SBUF", "P2",  "IE",   "P3",   "IP",   "PSW", "ACC",  "B",   "IT0",
        "IE0", "IT1",  "IE1",  "TR0", "TF0",  "TR1",  "TF1",  "RI",  "TI",   "RB8", "TB8",
        "REN", "SM2",  "SM1",  "SM0", "EX0",  "ET0",  "EX1",  "ET1", "ES",   "EA",  "RXD",
        "TXD", "INT0", "INT1", "T0",  "T1",   "WR",   "RD",   "PX0", "PT0",  "PX1", "PT1",
        "PS",  "P",    "OV",   "RS0", "RS1",  "F0",   "AC",   "CY",  "AUXR", "F1",  "SMOD",
    };
    // 8051.h alone: the port bits, the TMOD and PCON bits, the vectors.
    static constexpr std::array<std::string_view, 16> kSdccOnly = {
        "IDL",   "PD",    "GF0",   "GF1",     "T0_M0",   "T0_M1",   "T0_CT",      "T0_GATE",
        "T1_M0", "T1_M1", "T1_CT", "T1_GATE", "T0_MASK", "T1_MASK", "IE0_VECTOR", "TF0_VECTOR",
    };
    if (std::find(kCommon.begin(), kCommon.end(), name) != kCommon.end()) return true;
    // For the other toolchain the search ends here, so a name such as P1_7 counts as free there
    // and as taken under SDCC. The last test accepts ports 0 to 3 and bits 0 to 7: P4_0 is not
    // reserved by it.
    if (toolchain != Dialect::kSdcc) return false;
    if (std::find(kSdccOnly.begin(), kSdccOnly.end(), name) != kSdccOnly.end()) return true;
    if (name == "IE1_VECTOR" || name == "TF1_VECTOR" || name == "SI0_VECTOR" ||
        name == "REG8051_H") {
        return true;
    }
    // P0_0 .. P3_7.
    return name.size() == 4 && name[0] == 'P' && name[1] >= '0' && name[1] <= '3' &&
           name[2] == '_' && name[3] >= '0' && name[3] <= '7';
}

}  // namespace kavelo::board
