// One C array of bytes and the comment line above it, as the window writes
// its table: the title, then each entry's character standing above the "x"
// of its entry in the Keil declaration, whatever the dialect.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "dialect.h"
#include "text.h"

namespace kavelo {

struct CArray {
    Text title;                     // without the comment marks
    std::size_t title_columns = 0;  // the columns the marks and the title take
    Text name;
    std::vector<Text> labels;     // one character each, above its entry
    std::vector<Text> hex_pairs;  // two uppercase hex digits each
};

// The characters, each standing above its entry of five columns ("0x3F,").
Text entry_labels(std::span<const Text> characters);

// The comment line, CR LF, and the declaration with its "};". A label of a
// byte of 0x80 or more is a character of two columns (GBK or UTF-8 alike).
Text c_array_text(const CArray& array, std::string_view code_type, CommentMarks marks);

}  // namespace kavelo
