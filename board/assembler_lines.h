// Lines of 8051 assembler in the spelling of a toolchain's assembler.
// sdas8051 (SDCC) is written in lowercase, hex as 0x3F, the names of C with
// SDCC's leading underscore; A51 (Intel syntax, as Keil's A51 and MCU 8051
// IDE's assembler read it) in uppercase, hex as 3FH or 0C0H, the names of C
// as they are (A51 folds case, so DISPLAY_PUT and display_put are one name).
// The writers give mnemonics and operands in lowercase.
#pragma once

#include <string>
#include <string_view>

#include "assembler_syntax.h"
#include "dialect.h"

namespace kavelo::board {

class AssemblerLines {
  public:
    explicit AssemblerLines(Dialect toolchain)
        : toolchain_(toolchain), syntax_(assembler_syntax(toolchain)) {}

    bool sdas() const { return toolchain_ == Dialect::kSdcc; }

    // A line "; text" (a blank comment line for an empty text).
    void comment(std::string_view text);
    void blank();
    // A label of this file, on a line of its own.
    void label(std::string_view name);
    // The label of a routine C calls by `c_name`: global in sdas8051.
    void entry(std::string_view c_name);
    // An instruction, and a short note after it.
    void op(std::string_view mnemonic, std::string_view operands = {}, std::string_view note = {});
    // A directive or a line written as it is.
    void verbatim(std::string_view text);

    // The immediate operand of a byte: "#0x3F" or "#3FH".
    std::string byte(unsigned value) const;
    // The name the assembler knows a C object by: "_name" or "name".
    std::string symbol(std::string_view c_name) const;
    // The immediate address `offset` bytes past a C object.
    std::string address(std::string_view c_name, int offset) const;

    const std::string& text() const { return text_; }

  private:
    Dialect toolchain_;
    const AssemblerSyntax& syntax_;
    std::string text_;
};

}  // namespace kavelo::board
