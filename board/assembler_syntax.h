// The 8051 assembler spellings the module is written in, as data: how each
// spells numbers, labels, directives and comments. One renderer turns the
// plan's instructions into any of them, so the A51 and the sdas8051 modules
// and SDCC's inline interrupt routine are the same code in three spellings.
#pragma once

#include <cstddef>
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
    std::size_t byte_directive_columns = 0;  // the directive padded to this width
    std::string_view byte_separator;         // between the bytes of one directive
    std::string_view space_directive;        // data memory reserved
    // The directive that opens code in a relocatable assembler ("" where code
    // goes in the absolute code segment unasked).
    std::string_view code_area;
    std::string_view hex_prefix;  // a byte: prefix, two hex digits, suffix
    std::string_view hex_suffix;
    std::string_view symbol_prefix;       // before the name of an object C sees
    std::string_view register_prefix;     // before a register's or a bit's name
    std::string_view port_bit_separator;  // between the port and the bit: P1.0, P1_0
    std::string_view bank0_r0;            // R0 of bank 0 as PUSH and POP take it
    // Registers the assembler has no name for (those of 1T 8051s) written as
    // their addresses; else by the name the program declares.
    bool unnamed_by_address = true;
    // Local labels as SDCC numbers its own ("00001$") rather than named after
    // their routine.
    bool numbered_labels = false;
    bool upper_case = false;  // mnemonics, registers and names
    bool folds_case = false;  // reads DISPLAY_PUT and display_put as one name
};

// A51 as Keil's assembler and MCU 8051 IDE's read it: "03FH", DB, DS, names as
// they are.
inline constexpr AssemblerSyntax kA51Syntax{.comment = ";",
                                            .label_suffix = ":",
                                            .global_suffix = ":",
                                            .byte_directive = "DB",
                                            .byte_directive_columns = 8,
                                            .byte_separator = ",",
                                            .space_directive = "DS",
                                            .code_area = "",
                                            .hex_prefix = "0",
                                            .hex_suffix = "H",
                                            .symbol_prefix = "",
                                            .register_prefix = "",
                                            .port_bit_separator = ".",
                                            .bank0_r0 = "000H",
                                            .unnamed_by_address = true,
                                            .numbered_labels = false,
                                            .upper_case = true,
                                            .folds_case = true};

// sdas8051: "0x3F", .db, .ds, global labels with "::" and C's names with
// SDCC's leading underscore.
inline constexpr AssemblerSyntax kSdasSyntax{.comment = ";",
                                             .label_suffix = ":",
                                             .global_suffix = "::",
                                             .byte_directive = ".db",
                                             .byte_directive_columns = 8,
                                             .byte_separator = ",",
                                             .space_directive = ".ds",
                                             .code_area = ".area CSEG (CODE)",
                                             .hex_prefix = "0x",
                                             .hex_suffix = "",
                                             .symbol_prefix = "_",
                                             .register_prefix = "",
                                             .port_bit_separator = ".",
                                             .bank0_r0 = "0x00",
                                             .unnamed_by_address = true,
                                             .numbered_labels = false,
                                             .upper_case = false};

// sdas8051 inside an SDCC __asm block: the registers and port bits are the C
// objects 8051.h declares (_P0, _P1_0, _AUXR as the module declares it), R0
// of bank 0 is SDCC's own "ar0", and local labels are SDCC's numbered ones.
inline constexpr AssemblerSyntax kSdccInlineSyntax{.comment = ";",
                                                   .label_suffix = ":",
                                                   .global_suffix = "::",
                                                   .byte_directive = ".db",
                                                   .byte_directive_columns = 4,
                                                   .byte_separator = ", ",
                                                   .space_directive = ".ds",
                                                   .code_area = ".area CSEG (CODE)",
                                                   .hex_prefix = "0x",
                                                   .hex_suffix = "",
                                                   .symbol_prefix = "_",
                                                   .register_prefix = "_",
                                                   .port_bit_separator = "_",
                                                   .bank0_r0 = "ar0",
                                                   .unnamed_by_address = false,
                                                   .numbered_labels = true,
                                                   .upper_case = false};

// The standalone assembler of a toolchain: A51 or sdas8051.
const AssemblerSyntax& assembler_syntax(Dialect toolchain);

// "03FH" or "0x3F".
std::string syntax_byte(const AssemblerSyntax& syntax, unsigned value);

// The name the assembler knows an object or a label of the module by: A51
// folds case, and the module writes its names in upper case there.
std::string syntax_symbol(const AssemblerSyntax& syntax, std::string_view name);

// A word in the syntax's case (a mnemonic, a register, a register's name).
std::string syntax_word(const AssemblerSyntax& syntax, std::string_view lower_case);

// The local label `number` of the routine `routine` as the syntax names it:
// "display_tick_3", "DISPLAY_TICK_3" or "00003$".
std::string syntax_label(const AssemblerSyntax& syntax, std::string_view routine, unsigned number);

// One instruction of the plan, indented, without its label or line end;
// `routine` names its local labels.
std::string syntax_instruction(const AssemblerSyntax& syntax, const Instruction& instruction,
                               std::string_view routine);

}  // namespace kavelo::board
