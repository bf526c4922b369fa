// The two 8051 assemblers the module is written for, as data: how each spells
// numbers, labels, directives and comments. One renderer turns the plan's
// instructions into either, so the A51 and the sdas8051 modules are the same
// code in two spellings.
#pragma once

#include <string>
#include <string_view>

#include "dialect.h"
#include "tick_plan.h"

namespace kavelo::board {

struct AssemblerSyntax {
    std::string_view comment;        // the comment marker
    std::string_view label_suffix;   // after a label of this file
    std::string_view global_suffix;  // after a label other files see
    std::string_view byte_directive;
    std::string_view space_directive;  // data memory reserved
    std::string_view hex_prefix;       // a byte: prefix, two hex digits, suffix
    std::string_view hex_suffix;
    std::string_view symbol_prefix;  // before the name of an object C sees
    bool upper_case = false;         // mnemonics, registers and names
};

// A51 as Keil's assembler and MCU 8051 IDE's read it: "03FH", DB, DS, names as
// they are.
inline constexpr AssemblerSyntax kA51Syntax{";", ":", ":", "DB", "DS", "0", "H", "", true};

// sdas8051: "0x3F", .db, .ds, global labels with "::" and C's names with
// SDCC's leading underscore.
inline constexpr AssemblerSyntax kSdasSyntax{";", ":", "::", ".db", ".ds", "0x", "", "_", false};

const AssemblerSyntax& assembler_syntax(Toolchain toolchain);

// "03FH" or "0x3F".
std::string syntax_byte(const AssemblerSyntax& syntax, unsigned value);

// The name the assembler knows an object or a label of the module by: A51
// folds case, and the module writes its names in upper case there.
std::string syntax_symbol(const AssemblerSyntax& syntax, std::string_view name);

// A word in the syntax's case (a mnemonic, a register, a register's name).
std::string syntax_word(const AssemblerSyntax& syntax, std::string_view lower_case);

// The local label `number` of the routine `routine`: "display_tick_3".
std::string routine_label(std::string_view routine, unsigned number);

// One instruction of the plan, indented, without its label or line end;
// `routine` names its local labels.
std::string syntax_instruction(const AssemblerSyntax& syntax, const Instruction& instruction,
                               std::string_view routine);

}  // namespace kavelo::board
