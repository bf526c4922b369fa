// The plan of what the module does at start-up and at each timer tick, made
// from a board: a list of concrete steps, each knowing its 8051 instructions,
// so that every writer (C for Keil, C with inline assembler for SDCC, A51,
// sdas8051) renders the same steps in the same order.
//
// The order is right by construction: the segments are blank (or no digit is
// selected) whenever the select changes; a latch's byte is on the bus before
// its enable opens it; only the display's own pins change (whole-port writes
// only on the segment port or the bus, select and control pins through
// ANL/ORL/XRL on the port latch).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board.h"
#include "wirings.h"

namespace kavelo::board {

// The names the module defines; the writers and the checks of names share them.
inline constexpr std::string_view kBufferName = "display_buffer";
inline constexpr std::string_view kPositionName = "display_position";
inline constexpr std::string_view kFiguresName = "display_figures";
inline constexpr std::string_view kStartName = "display_start";
inline constexpr std::string_view kTickName = "display_tick";

// What a step is for, which the writers' comments say.
enum class Purpose {
    kRestControls,      // control pins to their resting levels
    kBlankSegments,     // the segments dark
    kShowSegments,      // the digit's segments lit
    kNoDigit,           // no digit selected
    kSelectDigit,       // the digit's select
    kOpenSegmentLatch,  // the segment latch takes the bus
    kOpenDigitLatch,    // the digit latch takes the bus
    kShiftBytes,        // a byte into the shift registers
    kLatchShift,        // the shift registers' outputs take both bytes
    kEnableDecoder,     // a decoder's enables at their levels
    kTimerAuxr,         // the timer counts at the crystal rate
    kTimerMode,         // the timer in mode 1 (16 bits)
    kTimerLoad,         // the first tick
    kTimerReload,       // the next tick, counted from the overflow
    kTimerRun,          // the timer's interrupt on, the timer running
    kNextDigit,         // the next digit at the next tick
};

enum class StepKind {
    kWritePort,    // port = source (a port whose 8 bits are all the display's)
    kClearPins,    // port &= ~mask (ANL port,#~mask)
    kSetPins,      // port |= mask (ORL port,#mask)
    kTogglePins,   // port ^= mask (XRL port,#mask)
    kAndSelect,    // port &= the select byte (its bits outside mask are 1)
    kOrSelect,     // port |= the select byte (its bits outside mask are 0)
    kPulsePins,    // port |= mask, then port &= ~mask: a high pulse, a rising edge
    kPulseOutput,  // port ^= mask twice: the decoder leaves its idle output and comes back
    kShiftOut,     // source shifted out MSB first on data, a rising edge of clock a bit
    kSetAuxr,      // AUXR |= mask
    kTimerMode,    // TMOD: the timer's four bits to mode 1
    kLoadTimer,    // THx:TLx = reload
    kAddReload,    // timer stopped, reload added to the running count, restarted
    kStartTimer,   // ETx = 1, TRx = 1, EA = 1
    kNextDigit,    // position + 1, back to 0 after the last digit
};

struct Step {
    StepKind kind = StepKind::kWritePort;
    Purpose purpose = Purpose::kBlankSegments;
    unsigned port = 0;  // P0 .. P3
    unsigned mask = 0;
    Source source = Source::kBlank;
    Pin data;   // kShiftOut
    Pin clock;  // kShiftOut
};

// --- instructions ----------------------------------------------------------

// An operand of an 8051 instruction, as the writers spell it for their
// assembler.
struct Operand {
    enum class Kind {
        kA,          // the accumulator
        kC,          // the carry
        kR0,         // register R0
        kAtR0,       // @R0
        kAtAPlusPc,  // @A+PC
        kSfr,        // a special function register by name (P0, TL0, AUXR ...)
        kBit,        // a bit: Pport.bit (name empty) or a named bit (TR0, EA)
        kImmediate,  // #value
        kAddressOf,  // #symbol: the address of a variable of the module (in data memory)
        kVariable,   // a variable of the module, direct
        kLabel,      // a local label by number
        kSaved,      // a register pushed or popped: ACC, PSW, R0 of bank 0
    };
    Kind kind = Kind::kA;
    std::string name;    // kSfr, kBit (named), kAddressOf, kVariable, kSaved
    unsigned value = 0;  // kImmediate, kLabel
    Pin pin;             // kBit unnamed
};

struct Instruction {
    std::string mnemonic;  // lower case: "mov", "anl", ...; "db" for bytes
    std::vector<Operand> operands;
    unsigned cycles = 0;  // machine cycles of a classic 12-clock 8051
    // How often it runs when the step runs once: the body of a loop runs
    // several times; a branch taken only sometimes counts once (longest path).
    unsigned times = 1;
    // A local label standing before the instruction (0: none).
    unsigned label = 0;
    std::vector<unsigned> bytes;  // "db": the bytes
};

// --- the plan ----------------------------------------------------------------

struct TickPlan {
    const Wiring* wiring = nullptr;
    unsigned digits = 0;
    unsigned timer = 0;
    unsigned blank = 0;
    unsigned no_digit = 0;
    std::vector<unsigned> select;  // the select byte of digit 1, 2, .. N as seen
    std::vector<Step> start;       // start-up, ending with the timer running
    std::vector<Step> tick;        // the interrupt routine, reload first
    unsigned reload = 0;           // added to the running count (set from the timing)
    unsigned first_reload = 0;     // the first count, loaded at start-up
};

// The steps of `board` (already checked: see check_board in board_check.h).
TickPlan make_plan(const Board& board);

// The 8051 instructions of one step. Local labels are numbered from
// `*next_label` on, which is advanced. The select byte comes from a table of
// the digits' select bytes after a MOVC A,@A+PC, so the routine needs no DPTR.
std::vector<Instruction> instructions(const Step& step, const TickPlan& plan, unsigned* next_label);

// The registers the tick's steps use besides A and PSW: whether R0 is saved.
bool tick_uses_r0(const TickPlan& plan);

// The whole interrupt routine as instructions: the registers saved (bank 0
// selected), the steps, the registers restored, RETI.
std::vector<Instruction> tick_routine(const TickPlan& plan);

// The machine cycles of the routine's longest path, with the interrupt's
// own call (LCALL, 2 cycles) and the vector's LJMP (2 cycles).
unsigned tick_cost(const TickPlan& plan);

// The timer's special function register names.
std::string timer_register(const TickPlan& plan, std::string_view stem);  // "TH", "TL", "TR", "ET"
unsigned interrupt_number(const TickPlan& plan);                          // 1 or 3

}  // namespace kavelo::board
