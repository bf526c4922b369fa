/*
 * Turns instructions of the plan into assembler text, taking every difference in spelling from the
 * AssemblerSyntax passed in. An instruction is laid out first, then each operand is rendered by
 * its kind, and both steps rest on the same small helpers for bytes, words, symbols and labels.
 * Nothing is kept between calls, so one instruction can be rendered in several syntaxes in any
 * order.
 */
#include "assembler_syntax.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "generated_text.h"

namespace kavelo::board {
namespace {

// AssemblerLines has its own copy of this width and of the indent; change both together, or the
// lines of the two no longer align.
constexpr std::size_t kMnemonicColumns = 8;
constexpr std::string_view kIndent = "        ";

// Registers neither assembler knows by name (those of 1T 8051s): written as
// their addresses.
struct UnnamedRegister {
    std::string_view name;
    unsigned address;
};
constexpr std::array<UnnamedRegister, 1> kUnnamed = {{{"AUXR", 0x8E}}};

// The name is compared exactly, case included. AUXR becomes "08EH" in A51 and "0x8E" in sdas8051,
// but "_AUXR" inline, where the table is skipped.
std::string sfr_text(const AssemblerSyntax& syntax, const std::string& name) {
    if (syntax.unnamed_by_address) {
        for (const UnnamedRegister& r : kUnnamed) {
            if (r.name == name) return syntax_byte(syntax, r.address);
        }
    }
    return std::string(syntax.register_prefix) + name;
}

// A name wins over the pin. Without one, port 1 bit 0 gives "P1.0", or "_P1_0" inline.
std::string bit_text(const AssemblerSyntax& syntax, const Operand& o) {
    if (!o.name.empty()) return std::string(syntax.register_prefix) + o.name;
    return std::string(syntax.register_prefix) + "P" + std::to_string(o.pin.port) +
           std::string(syntax.port_bit_separator) + std::to_string(o.pin.bit);
}

std::string operand_text(const AssemblerSyntax& syntax, const Operand& o,
                         std::string_view routine) {
    switch (o.kind) {
        case Operand::Kind::kA:
            return syntax_word(syntax, "a");
        case Operand::Kind::kC:
            return syntax_word(syntax, "c");
        case Operand::Kind::kR0:
            return syntax_word(syntax, "r0");
        case Operand::Kind::kAtR0:
            return syntax_word(syntax, "@r0");
        case Operand::Kind::kAtAPlusPc:
            return syntax_word(syntax, "@a+pc");
        case Operand::Kind::kSfr:
            return sfr_text(syntax, o.name);
        case Operand::Kind::kBit:
            return bit_text(syntax, o);
        case Operand::Kind::kImmediate:
            return "#" + syntax_byte(syntax, o.value);
        case Operand::Kind::kAddressOf:
            return "#" + syntax_symbol(syntax, o.name);
        case Operand::Kind::kVariable:
            return syntax_symbol(syntax, o.name);
        case Operand::Kind::kLabel:
            return syntax_label(syntax, routine, o.value);
        case Operand::Kind::kSaved:
            // Bank 0's R0 by its address: PUSH takes a direct address only.
            if (o.name == "r0") return std::string(syntax.bank0_r0);
            // PUSH needs the accumulator's direct name acc, not a. Any name other than r0 and acc
            // comes out as psw.
            return syntax_word(syntax, o.name == "acc" ? "acc" : "psw");
    }
    return "";
}

}  // namespace

// The result refers to a constant that lives as long as the program, so AssemblerLines can hold
// the reference. Every dialect but SDCC gets A51.
const AssemblerSyntax& assembler_syntax(Dialect toolchain) {
    return toolchain == Dialect::kSdcc ? kSdasSyntax : kA51Syntax;
}

// The A51 prefix "0" is always written, so 0xC0 gives "0C0H" and 0x3F gives "03FH", where
// AssemblerLines::byte writes "3FH".
std::string syntax_byte(const AssemblerSyntax& syntax, unsigned value) {
    // The two digits of C's spelling, between the assembler's own marks.
    return std::string(syntax.hex_prefix) + hex_byte(value).substr(2) +
           std::string(syntax.hex_suffix);
}

std::string syntax_symbol(const AssemblerSyntax& syntax, std::string_view name) {
    return syntax_word(syntax, std::string(syntax.symbol_prefix) + std::string(name));
}

std::string syntax_word(const AssemblerSyntax& syntax, std::string_view lower_case) {
    std::string word(lower_case);
    if (syntax.upper_case) {
        // The unsigned char parameter matters: std::toupper is undefined for negative char values.
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    return word;
}

std::string syntax_label(const AssemblerSyntax& syntax, std::string_view routine, unsigned number) {
    const std::string digits = std::to_string(number);
    if (syntax.numbered_labels) {
        constexpr std::size_t kLabelDigits = 5;
        // The min keeps the unsigned subtraction from wrapping when a number has more than five
        // digits; 3 gives "00003$", 123456 gets no zeros.
        return std::string(kLabelDigits - std::min(kLabelDigits, digits.size()), '0') + digits +
               "$";
    }
    return syntax_symbol(syntax, std::string(routine) + "_" + digits);
}

std::string syntax_instruction(const AssemblerSyntax& syntax, const Instruction& instruction,
                               std::string_view routine) {
    std::string text(kIndent);
    if (instruction.mnemonic == "db") {
        text += syntax.byte_directive;
        // Pads the directive to its own width: inline, ".db" fills 4 columns and the bytes start
        // after 12 characters.
        text.resize(kIndent.size() + syntax.byte_directive_columns, ' ');
        for (std::size_t i = 0; i < instruction.bytes.size(); ++i) {
            if (i != 0) text += syntax.byte_separator;
            text += syntax_byte(syntax, instruction.bytes[i]);
        }
        return text;
    }
    text += syntax_word(syntax, instruction.mnemonic);
    for (std::size_t i = 0; i < instruction.operands.size(); ++i) {
        if (i == 0) {
            // "mov" ends at 11 characters and is padded to 16; a mnemonic of eight or more letters
            // still gets one space before its operand.
            text.resize(std::max(text.size() + 1, kIndent.size() + kMnemonicColumns), ' ');
        } else {
            text += ",";
        }
        text += operand_text(syntax, instruction.operands[i], routine);
    }
    return text;
}

}  // namespace kavelo::board
