#include "assembler_lines.h"

#include <cctype>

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

std::string AssemblerLines::spelled(std::string_view lowercase) const {
    std::string text(lowercase);
    if (!sdas()) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

void AssemblerLines::comment(std::string_view text) {
    text_ += line(text.empty() ? std::string(";") : "; " + std::string(text));
}

void AssemblerLines::blank() { text_ += kLineEnd; }

void AssemblerLines::label(std::string_view name) { text_ += line(spelled(name) + ":"); }

void AssemblerLines::entry(std::string_view c_name) {
    text_ += line(sdas() ? symbol(c_name) + "::" : spelled(c_name) + ":");
}

void AssemblerLines::op(std::string_view mnemonic, std::string_view operands,
                        std::string_view note) {
    std::string text = std::string(kIndent) + spelled(mnemonic);
    if (!operands.empty()) text = padded(text, kIndent.size() + kMnemonicWidth) + spelled(operands);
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
    return sdas() ? "_" + std::string(c_name) : spelled(c_name);
}

std::string AssemblerLines::address(std::string_view c_name, int offset) const {
    const std::string name = symbol(c_name);
    if (offset == 0) return "#" + name;
    const std::string sign = offset < 0 ? "-" : "+";
    const std::string amount = std::to_string(offset < 0 ? -offset : offset);
    return sdas() ? "#(" + name + " " + sign + " " + amount + ")" : "#" + name + sign + amount;
}

}  // namespace kavelo::board
