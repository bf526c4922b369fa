// UTF-8 texts as the user sees them: one character per code point (a pair of
// UTF-16 surrogates is one character too).
#pragma once

#include <string>
#include <vector>

namespace kavelo::storm {

// The characters of a UTF-8 text; a malformed byte counts as one character.
std::vector<std::string> characters_of(const std::string& utf8);

// The first character, or "" for an empty text.
std::string first_character(const std::string& utf8);

// The text without its last character ("" stays "").
std::string without_last_character(const std::string& utf8);

// Whether every character lies in the Basic Multilingual Plane, or is ASCII.
bool is_ascii(const std::string& utf8);
bool is_bmp(const std::string& utf8);

}  // namespace kavelo::storm
