/*
 * Turns a Board into the work of its display interrupt, first as abstract steps and then as 8051
 * instructions with their cycle counts. make_plan walks the generic steps of the wiring, and
 * add_generic resolves them to ports, pins and masks, for the start routine and for the tick.
 * instructions expands one step, tick_routine joins the tick's steps between the saving and
 * restoring of registers, and tick_cost adds up the cycles. make_plan does not set reload and
 * first_reload; both must hold their values before the timer steps are expanded for use.
 */
#include "tick_plan.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kavelo::board {
namespace {

constexpr unsigned kAllBits = 0xFF;
constexpr unsigned kBitsAByte = 8;
// AUXR's bit that makes a timer count at the crystal rate: T0x12, T1x12.
constexpr std::array<unsigned, 2> kAuxrBit = {0x80, 0x40};

Step port_step(StepKind kind, Purpose purpose, unsigned port, unsigned mask) {
    Step step;
    step.kind = kind;
    step.purpose = purpose;
    step.port = port;
    step.mask = mask;
    return step;
}

Step write_step(const Board& board, Source source) {
    // Indexed by the number of the Source, so the order here must follow that of its enumerators.
    // Select bytes go to the segment port as well, because on latched boards both bytes share that
    // bus.
    static constexpr std::array<Purpose, 4> kPurpose = {
        Purpose::kBlankSegments, Purpose::kNoDigit, Purpose::kShowSegments, Purpose::kSelectDigit};
    Step step = port_step(StepKind::kWritePort, kPurpose.at(static_cast<std::size_t>(source)),
                          board.segment_port, kAllBits);
    step.source = source;
    return step;
}

// Pins set to levels, one ANL and one ORL a port, only where needed.
void levels(std::vector<Step>& steps, Purpose purpose, const std::vector<LevelPin>& pins) {
    // Within a port the low pins are written before the high ones. For P2.3 high and P2.4 low this
    // gives a clear with mask 0x10 and then a set with mask 0x08; a port without listed pins gets
    // no step.
    for (unsigned port = 0; port < 4; ++port) {
        unsigned low = 0;
        unsigned high = 0;
        for (const LevelPin& level : pins) {
            if (level.pin.port != port) continue;
            (level.high ? high : low) |= 1U << level.pin.bit;
        }
        if (low != 0) steps.push_back(port_step(StepKind::kClearPins, purpose, port, low));
        if (high != 0) steps.push_back(port_step(StepKind::kSetPins, purpose, port, high));
    }
}

// Bit n of the output number is the level of the n-th entry of digit_bits, lowest input first.
// With inputs on P2.5, P2.6 and P2.7, output 6 means low, high, high.
std::vector<LevelPin> decoder_inputs_at(const Board& board, unsigned output) {
    std::vector<LevelPin> pins;
    for (std::size_t input = 0; input < board.digit_bits.size(); ++input) {
        pins.push_back(
            {{board.digit_port, board.digit_bits[input]}, ((output >> input) & 1U) != 0});
    }
    return pins;
}

// roles is a set of bits, so each group is tested on its own. Low closes a latch and leaves the
// shift clock ready for its rising edge. The idle output set here is the state that the toggles of
// open_latch start from and come back to.
void rest_controls(const Board& board, unsigned roles, std::vector<Step>& steps) {
    if ((roles & kLatchPinsRole) != 0) {
        levels(steps, Purpose::kRestControls,
               {{board.segment_latch, false}, {board.digit_latch, false}});
    }
    if ((roles & kLatchOutputsRole) != 0) {
        levels(steps, Purpose::kRestControls, decoder_inputs_at(board, board.idle_output));
    }
    if ((roles & kShiftPinsRole) != 0) {
        levels(steps, Purpose::kRestControls,
               {{board.shift_data, false}, {board.shift_clock, false}, {board.shift_latch, false}});
    }
    if ((roles & kEnablePinsRole) != 0) {
        levels(steps, Purpose::kEnableDecoder, board.enable_pins);
    }
}

// Direct: every select pin off, then the digit's on. A decoder: its inputs
// cleared, then the line's index set; the segments are blank meanwhile.
void select_lines(const Board& board, unsigned roles, Source source, std::vector<Step>& steps) {
    const unsigned mask = digit_pin_mask(board);
    const unsigned port = board.digit_port;
    if ((roles & kDigitPinsRole) != 0) {
        const bool on_high = board.digit_on_high;
        // Every digit goes off before the next one goes on, so two are not lit together while the
        // pins change. The select byte is then merged with OR where on is high and with AND where
        // on is low; for AND its bits outside the mask must be 1, or other pins of the port would
        // be cleared.
        steps.push_back(port_step(on_high ? StepKind::kClearPins : StepKind::kSetPins,
                                  Purpose::kNoDigit, port, mask));
        if (source == Source::kSelect) {
            Step select = port_step(on_high ? StepKind::kOrSelect : StepKind::kAndSelect,
                                    Purpose::kSelectDigit, port, mask);
            select.source = Source::kSelect;
            steps.push_back(select);
        }
        return;
    }
    if (source != Source::kSelect) return;  // a decoder always selects a line
    // OR can only set inputs, so those left from the last line have to be cleared first. In
    // between, the decoder stands at output 0.
    steps.push_back(port_step(StepKind::kClearPins, Purpose::kSelectDigit, port, mask));
    Step select = port_step(StepKind::kOrSelect, Purpose::kSelectDigit, port, mask);
    select.source = Source::kSelect;
    steps.push_back(select);
}

void open_latch(const Board& board, unsigned roles, bool segments, std::vector<Step>& steps) {
    const Purpose purpose = segments ? Purpose::kOpenSegmentLatch : Purpose::kOpenDigitLatch;
    if ((roles & kLatchOutputsRole) != 0) {
        // One XRL moves all three inputs at once from the idle output to the
        // latch's and the next back, so no other output is selected between.
        const unsigned output = segments ? board.segment_latch_output : board.digit_latch_output;
        // The mask holds the inputs in which the two codes differ: from idle output 0 to output 7
        // all three toggle, to output 6 only the upper two. Being relative, it works only if the
        // inputs already stand at the idle output, as rest_controls leaves them.
        steps.push_back(
            port_step(StepKind::kPulseOutput, purpose, board.digit_port,
                      decoder_code(board, output) ^ decoder_code(board, board.idle_output)));
        return;
    }
    const Pin pin = segments ? board.segment_latch : board.digit_latch;
    steps.push_back(port_step(StepKind::kPulsePins, purpose, pin.port, 1U << pin.bit));
}

Step shift_step(const Board& board, Source source) {
    // The pins travel in data and clock; the mask is 0 because shift_out does not read it.
    Step step = port_step(StepKind::kShiftOut, Purpose::kShiftBytes, board.shift_data.port, 0);
    step.source = source;
    step.data = board.shift_data;
    step.clock = board.shift_clock;
    return step;
}

// One generic step may become no step at all, one or several, depending on the roles of the wiring
// and on the levels of the board. Steps are appended, so the order of the wiring's list is the
// order on the pins.
void add_generic(const Board& board, const GenericStep& generic, std::vector<Step>& steps) {
    const unsigned roles = wiring_of(board.wiring).roles;
    switch (generic.what) {
        case Generic::kRestControls:
            rest_controls(board, roles, steps);
            return;
        case Generic::kSegmentPort:
            steps.push_back(write_step(board, generic.source));
            return;
        case Generic::kSelectLines:
            select_lines(board, roles, generic.source, steps);
            return;
        case Generic::kOpenSegmentLatch:
        case Generic::kOpenDigitLatch:
            open_latch(board, roles, generic.what == Generic::kOpenSegmentLatch, steps);
            return;
        case Generic::kShiftOut: {
            // In a chain the first byte ends up in the far register, so the board decides which
            // goes first. generic.source and generic.select name the two bytes, and both are sent
            // in either case.
            const bool segments_first = board.first_byte == FirstByte::kSegments;
            steps.push_back(shift_step(board, segments_first ? generic.source : generic.select));
            steps.push_back(shift_step(board, segments_first ? generic.select : generic.source));
            return;
        }
        case Generic::kLatchShiftOutputs:
            // The pulse comes after both bytes: its rising edge copies the shift registers to the
            // outputs, so segments and digit change together.
            steps.push_back(port_step(StepKind::kPulsePins, Purpose::kLatchShift,
                                      board.shift_latch.port, 1U << board.shift_latch.bit));
            return;
    }
}

Step timer_step(StepKind kind, Purpose purpose, unsigned mask = 0) {
    // Port 0 is only a filler, since the timer kinds are expanded without looking at it.
    return port_step(kind, purpose, 0, mask);
}

// --- instructions ----------------------------------------------------------

Operand reg(Operand::Kind kind) {
    Operand o;
    o.kind = kind;
    return o;
}
Operand sfr(std::string name) {
    Operand o;
    o.kind = Operand::Kind::kSfr;
    o.name = std::move(name);
    return o;
}
Operand port_sfr(unsigned port) { return sfr("P" + std::to_string(port)); }
Operand named_bit(std::string name) {
    Operand o;
    o.kind = Operand::Kind::kBit;
    o.name = std::move(name);
    return o;
}
Operand pin_bit(Pin pin) {
    Operand o;
    o.kind = Operand::Kind::kBit;
    o.pin = pin;
    return o;
}
Operand immediate(unsigned value) {
    Operand o;
    o.kind = Operand::Kind::kImmediate;
    o.value = value;
    return o;
}
Operand variable(std::string_view name) {
    Operand o;
    o.kind = Operand::Kind::kVariable;
    o.name = std::string(name);
    return o;
}
Operand address_of(std::string_view name) {
    Operand o;
    o.kind = Operand::Kind::kAddressOf;
    o.name = std::string(name);
    return o;
}
Operand label(unsigned number) {
    Operand o;
    o.kind = Operand::Kind::kLabel;
    o.value = number;
    return o;
}
Operand saved(std::string name) {
    Operand o;
    o.kind = Operand::Kind::kSaved;
    o.name = std::move(name);
    return o;
}

// cycles counts machine cycles of the classic 8051 for one execution; an instruction inside a loop
// has its times set by the caller.
Instruction op(std::string mnemonic, std::vector<Operand> operands, unsigned cycles) {
    Instruction i;
    i.mnemonic = std::move(mnemonic);
    i.operands = std::move(operands);
    i.cycles = cycles;
    return i;
}

// Built at program start, so the builders below must not be called from the static initialisers of
// another source file.
const Operand kAcc = reg(Operand::Kind::kA);

// A = the digit's byte of the buffer, through R0.
void load_segments(std::vector<Instruction>& out) {
    // R0 is overwritten here, which is why step_uses_r0 has to report every step that comes this
    // way.
    out.push_back(op("mov", {kAcc, variable(kPositionName)}, 1));
    out.push_back(op("add", {kAcc, address_of(kBufferName)}, 1));
    out.push_back(op("mov", {reg(Operand::Kind::kR0), kAcc}, 1));
    out.push_back(op("mov", {kAcc, reg(Operand::Kind::kAtR0)}, 1));
}

// A = the digit's select byte, from the bytes that follow the jump over
// them: MOVC A,@A+PC reads 2 bytes past itself, the SJMP.
void load_select(const TickPlan& plan, std::vector<Instruction>& out, unsigned& next_label,
                 unsigned& after) {
    // The caller must put this label on the instruction it adds next, because the SJMP has to land
    // just behind the table.
    after = next_label++;
    out.push_back(op("mov", {kAcc, variable(kPositionName)}, 1));
    // At position 3, A becomes 5: two bytes of SJMP are skipped and the fourth byte of the table
    // is read. Any instruction put between MOVC and the table would need this 2 changed. DPTR is
    // not touched and so needs no saving.
    out.push_back(op("add", {kAcc, immediate(2)}, 1));
    out.push_back(op("movc", {kAcc, reg(Operand::Kind::kAtAPlusPc)}, 2));
    out.push_back(op("sjmp", {label(after)}, 2));
    // The table costs no cycles, as the jump passes over it.
    Instruction table = op("db", {}, 0);
    table.bytes = plan.select;
    out.push_back(table);
}

void load_constant(const TickPlan& plan, Source source, std::vector<Instruction>& out) {
    // Every source but kBlank yields the no-digit byte, so segments and select must be sorted out
    // before the call, as load does.
    out.push_back(
        op("mov", {kAcc, immediate(source == Source::kBlank ? plan.blank : plan.no_digit)}, 1));
}

// A = the byte of `source`; the label, if any, stands before the next instruction.
unsigned load(const TickPlan& plan, Source source, std::vector<Instruction>& out,
              unsigned& next_label) {
    // 0 stands for no label, so the counter handed in must start at 1 or more. Only the select
    // table brings a label back.
    unsigned after = 0;
    if (source == Source::kSegments) {
        load_segments(out);
    } else if (source == Source::kSelect) {
        load_select(plan, out, next_label, after);
    } else {
        load_constant(plan, source, out);
    }
    return after;
}

void push_labelled(std::vector<Instruction>& out, Instruction instruction, unsigned at) {
    // Passing 0 leaves the instruction without a label, which lets callers hand on the result of
    // load unchecked.
    instruction.label = at;
    out.push_back(std::move(instruction));
}

// mask & (mask - 1) drops the lowest set bit: 0x08 leaves 0, while 0x0C leaves 0x08 and is
// refused. Zero is refused as well, since bit_of would never finish on it.
bool single_bit(unsigned mask) { return mask != 0 && (mask & (mask - 1)) == 0; }

unsigned bit_of(unsigned mask) {
    // Needs a mask with exactly one bit set: 0x20 gives 5.
    unsigned bit = 0;
    while ((mask >> bit) != 1U) ++bit;
    return bit;
}

// Pins of `port` in `mask` set or cleared: SETB/CLR for one pin, ORL/ANL else.
Instruction pins_to(unsigned port, unsigned mask, bool high) {
    // Either form changes the port in a single instruction, so pins outside the mask keep their
    // levels even if other code drives them. Clearing mask 0x0F becomes ANL with 0xF0; a single
    // pin takes 1 cycle instead of 2.
    if (single_bit(mask)) {
        return op(high ? "setb" : "clr", {pin_bit({port, bit_of(mask)})}, 1);
    }
    return high ? op("orl", {port_sfr(port), immediate(mask)}, 2)
                : op("anl", {port_sfr(port), immediate(kAllBits & ~mask)}, 2);
}

void write_port(const TickPlan& plan, const Step& step, std::vector<Instruction>& out,
                unsigned& next_label) {
    if (step.source == Source::kSegments) {
        out.push_back(op("mov", {kAcc, variable(kPositionName)}, 1));
        out.push_back(op("add", {kAcc, address_of(kBufferName)}, 1));
        out.push_back(op("mov", {reg(Operand::Kind::kR0), kAcc}, 1));
        // Moving from @R0 straight to the port saves an instruction over going through A, at the
        // same 5 cycles in all.
        out.push_back(op("mov", {port_sfr(step.port), reg(Operand::Kind::kAtR0)}, 2));
    } else if (step.source == Source::kSelect) {
        const unsigned after = load(plan, step.source, out, next_label);
        // The label from load belongs on this write, the first instruction behind the select
        // table.
        push_labelled(out, op("mov", {port_sfr(step.port), kAcc}, 1), after);
    } else {
        out.push_back(op("mov",
                         {port_sfr(step.port),
                          immediate(step.source == Source::kBlank ? plan.blank : plan.no_digit)},
                         2));
    }
}

void shift_out(const TickPlan& plan, const Step& step, std::vector<Instruction>& out,
               unsigned& next_label) {
    const unsigned after = load(plan, step.source, out, next_label);
    // R0 changes its role here from buffer pointer to bit counter, so the byte must already be in
    // A.
    push_labelled(out, op("mov", {reg(Operand::Kind::kR0), immediate(kBitsAByte)}, 1), after);
    const unsigned loop = next_label++;
    std::vector<Instruction> body = {
        op("rlc", {kAcc}, 1),
        op("mov", {pin_bit(step.data), reg(Operand::Kind::kC)}, 2),
        op("setb", {pin_bit(step.clock)}, 1),
        op("clr", {pin_bit(step.clock)}, 1),
        op("djnz", {reg(Operand::Kind::kR0), label(loop)}, 2),
    };
    body.front().label = loop;
    for (Instruction& i : body) {
        // Listed once but run eight times: 7 cycles a pass, 56 for a byte.
        i.times = kBitsAByte;
        out.push_back(std::move(i));
    }
}

void add_reload(const TickPlan& plan, std::vector<Instruction>& out) {
    const Operand run = named_bit(timer_register(plan, "TR"));
    const Operand low = sfr(timer_register(plan, "TL"));
    const Operand high = sfr(timer_register(plan, "TH"));
    // The reload is added to the running count, not written over it, so the cycles that passed
    // since the overflow are kept and a late interrupt does not lengthen the period. With reload
    // 0xF830 and a count of 5 the timer goes on from 0xF835. It is stopped meanwhile so that TL
    // cannot carry into TH between the two halves; that pause has a fixed length.
    out.push_back(op("clr", {run}, 1));
    out.push_back(op("mov", {kAcc, low}, 1));
    out.push_back(op("add", {kAcc, immediate(plan.reload & kAllBits)}, 1));
    out.push_back(op("mov", {low, kAcc}, 1));
    out.push_back(op("mov", {kAcc, high}, 1));
    // Takes in the carry of the low byte; the MOVs in between leave it alone, and nothing that
    // changes carry may be put there.
    out.push_back(op("addc", {kAcc, immediate(plan.reload >> kBitsAByte)}, 1));
    out.push_back(op("mov", {high, kAcc}, 1));
    out.push_back(op("setb", {run}, 1));
}

void next_digit(const TickPlan& plan, std::vector<Instruction>& out, unsigned& next_label) {
    const unsigned kept = next_label++;
    out.push_back(op("mov", {kAcc, variable(kPositionName)}, 1));
    out.push_back(op("inc", {kAcc}, 1));
    // With 4 digits, position 3 becomes 4, equals the limit and is cleared to 0; smaller values
    // jump to the store. The variable is written once, after the wrap, so it never holds the digit
    // count itself.
    out.push_back(op("cjne", {kAcc, immediate(plan.digits), label(kept)}, 2));
    out.push_back(op("clr", {kAcc}, 1));
    push_labelled(out, op("mov", {variable(kPositionName), kAcc}, 1), kept);
}

bool step_uses_r0(const Step& step) {
    // A shift needs R0 as its counter whatever byte it sends. A new expansion that uses R0 must be
    // added here, or the tick would spoil the interrupted code's R0.
    return step.source == Source::kSegments || step.kind == StepKind::kShiftOut;
}

}  // namespace

std::string timer_register(const TickPlan& plan, std::string_view stem) {
    return std::string(stem) + std::to_string(plan.timer);
}

// Timer 0 is interrupt 1 and timer 1 is interrupt 3 in the numbering of 8051 C compilers.
unsigned interrupt_number(const TickPlan& plan) { return plan.timer == 0 ? 1 : 3; }

TickPlan make_plan(const Board& board) {
    TickPlan plan;
    // Kept as a pointer, so the entry wiring_of refers to must outlive the plan.
    plan.wiring = &wiring_of(board.wiring);
    plan.digits = board.digits;
    plan.timer = board.timer;
    plan.blank = blank_byte(board);
    plan.no_digit = no_digit_byte(board);
    plan.select = select_bytes(board);
    // The ports are brought to their starting state before the timer steps, so the first tick
    // finds the control pins at rest.
    for (const GenericStep& generic : plan.wiring->start) add_generic(board, generic, plan.start);
    if (board.cycle == 1) {
        plan.start.push_back(
            timer_step(StepKind::kSetAuxr, Purpose::kTimerAuxr, kAuxrBit.at(board.timer)));
    }
    plan.start.push_back(timer_step(StepKind::kTimerMode, Purpose::kTimerMode));
    plan.start.push_back(timer_step(StepKind::kLoadTimer, Purpose::kTimerLoad));
    plan.start.push_back(timer_step(StepKind::kStartTimer, Purpose::kTimerRun));

    // The reload comes first, so the time the timer is stopped and reloaded does not depend on the
    // drawing steps.
    plan.tick.push_back(timer_step(StepKind::kAddReload, Purpose::kTimerReload));
    for (const GenericStep& generic : plan.wiring->tick) add_generic(board, generic, plan.tick);
    // The position moves on last: segments and select byte both read it, and a change between them
    // would show a byte on the wrong digit.
    plan.tick.push_back(timer_step(StepKind::kNextDigit, Purpose::kNextDigit));
    return plan;
}

std::vector<Instruction> instructions(const Step& step, const TickPlan& plan,
                                      unsigned* next_label) {
    std::vector<Instruction> out;
    // The counter is the caller's and is carried from step to step, which keeps the labels unique
    // within a routine.
    unsigned& labels = *next_label;
    const unsigned timer_shift = plan.timer * 4;
    switch (step.kind) {
        case StepKind::kWritePort:
            write_port(plan, step, out, labels);
            break;
        case StepKind::kClearPins:
            out.push_back(pins_to(step.port, step.mask, false));
            break;
        case StepKind::kSetPins:
            out.push_back(pins_to(step.port, step.mask, true));
            break;
        case StepKind::kTogglePins:
            out.push_back(op("xrl", {port_sfr(step.port), immediate(step.mask)}, 2));
            break;
        case StepKind::kAndSelect:
        case StepKind::kOrSelect: {
            const unsigned after = load(plan, Source::kSelect, out, labels);
            push_labelled(out,
                          op(step.kind == StepKind::kAndSelect ? "anl" : "orl",
                             {port_sfr(step.port), kAcc}, 1),
                          after);
            break;
        }
        // A latch passes its inputs while the pin is high and holds them once it falls; the data
        // must be on the port before.
        case StepKind::kPulsePins:
            out.push_back(pins_to(step.port, step.mask, true));
            out.push_back(pins_to(step.port, step.mask, false));
            break;
        case StepKind::kPulseOutput:
            // The second XRL undoes the first: the inputs go to the latch's output and back to
            // idle, and other pins of the port are untouched.
            out.push_back(op("xrl", {port_sfr(step.port), immediate(step.mask)}, 2));
            out.push_back(op("xrl", {port_sfr(step.port), immediate(step.mask)}, 2));
            break;
        case StepKind::kShiftOut:
            shift_out(plan, step, out, labels);
            break;
        case StepKind::kSetAuxr:
            out.push_back(op("orl", {sfr("AUXR"), immediate(step.mask)}, 2));
            break;
        case StepKind::kTimerMode:
            // Clears the four mode bits of this timer and then sets 16-bit mode, keeping the other
            // timer's half: for timer 1 the masks are 0x0F and 0x10.
            out.push_back(
                op("anl", {sfr("TMOD"), immediate(kAllBits & ~(0x0FU << timer_shift))}, 2));
            out.push_back(op("orl", {sfr("TMOD"), immediate(0x01U << timer_shift)}, 2));
            break;
        case StepKind::kLoadTimer:
            // A plain write is enough here, since in the start routine the timer is set running
            // only by the step after.
            out.push_back(op(
                "mov",
                {sfr(timer_register(plan, "TH")), immediate(plan.first_reload >> kBitsAByte)}, 2));
            out.push_back(
                op("mov",
                   {sfr(timer_register(plan, "TL")), immediate(plan.first_reload & kAllBits)}, 2));
            break;
        case StepKind::kAddReload:
            add_reload(plan, out);
            break;
        case StepKind::kStartTimer:
            out.push_back(op("setb", {named_bit(timer_register(plan, "ET"))}, 1));
            out.push_back(op("setb", {named_bit(timer_register(plan, "TR"))}, 1));
            // EA goes last, so interrupts open only when the timer and its own enable bit are set.
            out.push_back(op("setb", {named_bit("EA")}, 1));
            break;
        case StepKind::kNextDigit:
            next_digit(plan, out, labels);
            break;
    }
    return out;
}

bool tick_uses_r0(const TickPlan& plan) {
    return std::any_of(plan.tick.begin(), plan.tick.end(), step_uses_r0);
}

std::vector<Instruction> tick_routine(const TickPlan& plan) {
    const bool r0 = tick_uses_r0(plan);
    std::vector<Instruction> out = {
        op("push", {saved("acc")}, 2),
        op("push", {saved("psw")}, 2),
        op("mov", {sfr("PSW"), immediate(0)}, 2),
    };
    if (r0) out.push_back(op("push", {saved("r0")}, 2));
    // Starts at 1 because 0 means no label.
    unsigned next_label = 1;
    for (const Step& step : plan.tick) {
        for (Instruction& i : instructions(step, plan, &next_label)) out.push_back(std::move(i));
    }
    if (r0) out.push_back(op("pop", {saved("r0")}, 2));
    out.push_back(op("pop", {saved("psw")}, 2));
    out.push_back(op("pop", {saved("acc")}, 2));
    out.push_back(op("reti", {}, 2));
    return out;
}

unsigned tick_cost(const TickPlan& plan) {
    constexpr unsigned kCallAndVector = 4;  // the interrupt's LCALL and the vector's LJMP
    // Counts the CLR of next_digit in every tick although it runs only on the wrap, so the sum is
    // that of the longest tick. Before any step of the wiring it comes to 34 cycles with R0 saved:
    // 4 to get in, 16 for saving, restoring and RETI, 8 for the reload and 6 for the next digit.
    // The value of the reload does not affect it.
    unsigned cycles = kCallAndVector;
    for (const Instruction& i : tick_routine(plan)) cycles += i.cycles * i.times;
    return cycles;
}

}  // namespace kavelo::board
