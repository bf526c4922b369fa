// UTF-8, strictly: no overlong forms, no surrogates, nothing past U+10FFFF.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::encoding {

// The first character of a non-empty UTF-8 text and its length in bytes. A
// byte that does not start a well-formed sequence gives no character and
// length 1, so a caller always moves on.
struct Utf8Step {
    std::optional<char32_t> character;
    std::size_t length = 1;
};
Utf8Step decode_utf8(std::string_view text);

// Appends the UTF-8 form of `c`; a surrogate or a value past U+10FFFF
// appends U+FFFD instead.
void append_utf8(char32_t c, std::string& out);

// Well-formed UTF-8 as UTF-16, or nullopt when the text is malformed.
std::optional<std::u16string> utf8_to_utf16(std::string_view text);

// Appends the UTF-16 form of `c` (a pair of surrogates past U+FFFF).
void append_utf16(char32_t c, std::u16string& out);

// The characters of well-formed UTF-8, each as its bytes, or nullopt when
// the text is malformed anywhere.
std::optional<std::vector<std::string>> split_utf8(std::string_view text);

// The characters of any text as the user sees them: a malformed byte is one
// character of its own.
std::vector<std::string> utf8_characters(std::string_view text);

}  // namespace kavelo::encoding
