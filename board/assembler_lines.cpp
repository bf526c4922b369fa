/*
 * Appends assembler lines one after another to a growing text, in the spelling of the chosen
 * toolchain. Lines stand in text_ in the order of the calls. The operand builders leave that text
 * alone and return strings that can go into op(), which folds their case again without harm, since
 * folding twice changes nothing.
 */
#include "assembler_lines.h"

#include "generated_text.h"

namespace kavelo::board {
namespace {

constexpr std::string_view kIndent = "        ";
// Mnemonics take columns 9 .. 16, operands start at 17, a note at 41.
constexpr std::size_t kMnemonicWidth = 8;
constexpr std::size_t kNoteColumn = 40;

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

void AssemblerLines::comment(std::string_view text) {
    const std::string marker(syntax_.comment);
    text_ += line(text.empty() ? marker : marker + " " + std::string(text));
}

void AssemblerLines::blank() { text_ += kLineEnd; }

// Only the case is folded here; the symbol prefix that entry() puts before a name is left out.
void AssemblerLines::label(std::string_view name) {
    text_ += line(syntax_word(syntax_, name) + std::string(syntax_.label_suffix));
}

void AssemblerLines::entry(std::string_view c_name) {
    text_ += line(symbol(c_name) + std::string(syntax_.global_suffix));
}

void AssemblerLines::op(std::string_view mnemonic, std::string_view operands,
                        std::string_view note) {
    std::string text = std::string(kIndent) + syntax_word(syntax_, mnemonic);
    if (!operands.empty())
        text = padded(text, kIndent.size() + kMnemonicWidth) + syntax_word(syntax_, operands);
    // The extra space keeps the note apart from operands that already reach column 40.
    if (!note.empty()) text = padded(text + " ", kNoteColumn) + "; " + std::string(note);
    text_ += line(text);
}

void AssemblerLines::verbatim(std::string_view text) { text_ += line(text); }

std::string AssemblerLines::byte(unsigned value) const {
    const std::string hex = hex_byte(value).substr(2);
    if (sdas()) return "#0x" + hex;
    // A51 reads a number only from a digit: 0C0H, not C0H.
    return std::string("#") + (hex[0] > '9' ? "0" : "") + hex + "H";
}

std::string AssemblerLines::symbol(std::string_view c_name) const {
    return syntax_symbol(syntax_, c_name);
}

std::string AssemblerLines::address(std::string_view c_name, int offset) const {
    const std::string name = symbol(c_name);
    if (offset == 0) return "#" + name;
    // The sign is split from the amount so that it can stand between spaces: offset -2 of buf
    // gives "#(_buf - 2)" for sdas8051 and "#BUF-2" for A51.
    const std::string sign = offset < 0 ? "-" : "+";
    const std::string amount = std::to_string(offset < 0 ? -offset : offset);
    return sdas() ? "#(" + name + " " + sign + " " + amount + ")" : "#" + name + sign + amount;
}

}  // namespace kavelo::board
