/*
 * Spells single 8051 instructions and labels for either sdas8051 or A51. instruction_text sets out
 * one line and hands each operand to operand_text, or each data byte to asm_byte. label_text goes
 * through operand_text too, so a label and the jumps to it are spelled alike. Nothing is kept
 * between calls; the toolchain is passed down each time.
 */
#include "instruction_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace kavelo::board {
namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

// Only the low eight bits count; higher ones are dropped.
std::string hex_pair(unsigned value) { return {kHex[(value >> 4) & 0xFU], kHex[value & 0xFU]}; }

// SDCC's symbols of C names carry a leading underscore.
std::string symbol(const std::string& name, Toolchain toolchain) {
    return toolchain == Toolchain::kSdcc ? "_" + name : name;
}

std::string operand_text(const Operand& o, Toolchain toolchain) {
    const bool sdcc = toolchain == Toolchain::kSdcc;
    switch (o.kind) {
        case Operand::Kind::kA:
            return sdcc ? "a" : "A";
        case Operand::Kind::kC:
            return sdcc ? "c" : "C";
        case Operand::Kind::kR0:
            return sdcc ? "r0" : "R0";
        case Operand::Kind::kAtR0:
            return sdcc ? "@r0" : "@R0";
        case Operand::Kind::kAtAPlusPc:
            return sdcc ? "@a+pc" : "@A+PC";
        case Operand::Kind::kSfr:
            return symbol(o.name, toolchain);
        case Operand::Kind::kBit:
            // A bit with a name is written by that name; the port and bit numbers are used only
            // when the name is empty.
            if (!o.name.empty()) return symbol(o.name, toolchain);
            // 8051.h names the port bits P1_0; A51 reads P1.0.
            return sdcc ? "_P" + std::to_string(o.pin.port) + "_" + std::to_string(o.pin.bit)
                        : "P" + std::to_string(o.pin.port) + "." + std::to_string(o.pin.bit);
        case Operand::Kind::kImmediate:
            return "#" + asm_byte(o.value, toolchain);
        // The # makes the operand the address itself; kVariable writes the same symbol without it,
        // which means the contents there.
        case Operand::Kind::kAddressOf:
            return "#" + symbol(o.name, toolchain);
        case Operand::Kind::kVariable:
            return symbol(o.name, toolchain);
        case Operand::Kind::kLabel:
            // sdas8051 gets five places and a $, so label 7 is 00007$, while A51 gets ?L7. The
            // number may have at most five figures, as the padding is an unsigned subtraction.
            return sdcc ? std::string(5 - std::to_string(o.value).size(), '0') +
                              std::to_string(o.value) + "$"
                        : "?L" + std::to_string(o.value);
        case Operand::Kind::kSaved:
            // Bank 0's R0 by address, as SDCC's own interrupt routines push it.
            if (o.name == "r0") return sdcc ? "ar0" : "00H";
            // For A51 each saved name other than r0 and acc comes out as PSW.
            return sdcc ? o.name : (o.name == "acc" ? "ACC" : "PSW");
    }
    return "";
}

}  // namespace

// A51 needs a number to begin with a decimal figure, hence the leading 0: 0xFF is written 0FFH, as
// FFH would read as a symbol.
std::string asm_byte(unsigned value, Toolchain toolchain) {
    return toolchain == Toolchain::kSdcc ? "0x" + hex_pair(value) : "0" + hex_pair(value) + "H";
}

std::string label_text(unsigned label, Toolchain toolchain) {
    Operand o;
    o.kind = Operand::Kind::kLabel;
    o.value = label;
    return operand_text(o, toolchain) + ":";
}

std::string instruction_text(const Instruction& instruction, Toolchain toolchain) {
    const bool sdcc = toolchain == Toolchain::kSdcc;
    std::string text = "        ";
    // Data bytes come from the bytes field, and the operands are not looked at.
    if (instruction.mnemonic == "db") {
        text += sdcc ? ".db " : "DB  ";
        for (std::size_t i = 0; i < instruction.bytes.size(); ++i) {
            if (i != 0) text += ", ";
            text += asm_byte(instruction.bytes[i], toolchain);
        }
        return text;
    }
    std::string mnemonic = instruction.mnemonic;
    if (!sdcc) {
        // toupper is undefined for negative values, hence the cast to unsigned char first.
        for (char& c : mnemonic) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    text += mnemonic;
    for (std::size_t i = 0; i < instruction.operands.size(); ++i) {
        // Pads the mnemonic to eight columns, so "mov" is followed by five spaces. The limit of 7
        // keeps at least one space after a longer mnemonic, and one without operands gets no
        // trailing spaces.
        text += i == 0 ? std::string(8 - std::min<std::size_t>(7, mnemonic.size()), ' ') : ",";
        text += operand_text(instruction.operands[i], toolchain);
    }
    return text;
}

}  // namespace kavelo::board
