/*
 * Cuts UTF-8 text at character boundaries and classifies it, leaving the encoding library's
 * lenient splitter to decide what one character is.
 */
#include "utf8.h"

#include <algorithm>

#include "utf8_codec.h"

namespace kavelo::storm {

std::vector<std::string> characters_of(const std::string& utf8) {
    return encoding::utf8_characters(utf8);
}

std::string first_character(const std::string& utf8) {
    const auto all = characters_of(utf8);
    return all.empty() ? std::string() : all.front();
}

std::string without_last_character(const std::string& utf8) {
    const auto all = characters_of(utf8);
    // The cut is the last piece's byte count: "a共" has four bytes and loses three.
    return all.empty() ? std::string() : utf8.substr(0, utf8.size() - all.back().size());
}

bool is_ascii(const std::string& utf8) {
    return std::all_of(utf8.begin(), utf8.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool is_bmp(const std::string& utf8) {
    const auto all = characters_of(utf8);
    // In UTF-8 exactly the code points from U+10000 up take four bytes.
    return std::none_of(all.begin(), all.end(), [](const std::string& c) { return c.size() == 4; });
}

}  // namespace kavelo::storm
