/*
 * Cuts UTF-8 text into characters and answers questions about them. Malformed bytes become pieces
 * of their own, so the pieces joined together always give the input back.
 */
#include "utf8.h"

#include <algorithm>

namespace kavelo::storm {
namespace {

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequence_length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Leads from 0xF8 upwards also arrive here and count as stray bytes.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::vector<std::string> characters_of(const std::string& utf8) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = sequence_length(static_cast<unsigned char>(utf8[i]));
        // A sequence cut off by the end of the text gives up only its lead byte; the rest is
        // examined anew.
        if (i + length > utf8.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) length = 1;
        result.push_back(utf8.substr(i, length));
        i += length;
    }
    return result;
}

std::string first_character(const std::string& utf8) {
    const auto all = characters_of(utf8);
    return all.empty() ? std::string() : all.front();
}

std::string without_last_character(const std::string& utf8) {
    const auto all = characters_of(utf8);
    return all.empty() ? std::string() : utf8.substr(0, utf8.size() - all.back().size());
}

bool is_ascii(const std::string& utf8) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass.
    return std::all_of(utf8.begin(), utf8.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool is_bmp(const std::string& utf8) {
    const auto all = characters_of(utf8);
    // Code points above U+FFFF are the ones that take four bytes.
    return std::none_of(all.begin(), all.end(), [](const std::string& c) { return c.size() == 4; });
}

}  // namespace kavelo::storm
