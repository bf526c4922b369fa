#include "c_array.h"

namespace kavelo {
namespace {

// A label and its blanks take the five columns of an entry "0x3F,".
constexpr std::size_t kEntryColumns = 5;

// Columns a character takes in an editor: two for any but ASCII.
std::size_t columns(std::string_view character) {
    return !character.empty() && static_cast<unsigned char>(character[0]) >= 0x80 ? 2 : 1;
}

}  // namespace

Text entry_labels(std::span<const Text> characters) {
    Text line;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        line += characters[i];
        if (i + 1 < characters.size()) line.append(kEntryColumns - columns(characters[i]), ' ');
    }
    return line;
}

Text c_array_text(const CArray& array, std::string_view code_type, CommentMarks marks) {
    const Text declarator = array.name + "[" + std::to_string(array.hex_pairs.size()) + "]={";
    const std::size_t keil_head = kKeilChoices.code_type.size() + declarator.size();
    const std::size_t blanks =
        keil_head > array.title_columns ? keil_head + 1 - array.title_columns : 1;
    Text text(marks.open);
    text.append(array.title).append(blanks, ' ').append(entry_labels(array.labels));
    text.append(" ").append(marks.close).append("\r\n");
    text.append(code_type).append(declarator);
    for (std::size_t i = 0; i < array.hex_pairs.size(); ++i) {
        if (i != 0) text += ',';
        text.append("0x").append(array.hex_pairs[i]);
    }
    return text + "};";
}

}  // namespace kavelo
