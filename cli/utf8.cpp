/*
 * Cuts text into one string for each code point, checking the encoding on the way; the first
 * malformed sequence rejects the whole text.
 */
#include "utf8.h"

#include <cstddef>

namespace kavelo::cli {
namespace {

bool in(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

// The length of the well-formed sequence starting at text[i], or 0.
std::size_t sequence_length(std::string_view text, std::size_t i) {
    // Past the end this gives 0, which no continuation range accepts, so a sequence cut short
    // fails without a separate length check.
    const auto at = [&](std::size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    const unsigned char b = at(0);
    if (b < 0x80) return 1;
    // Second-byte ranges exclude overlong forms, surrogates and values past U+10FFFF.
    if (in(b, 0xC2, 0xDF)) return in(at(1), 0x80, 0xBF) ? 2 : 0;
    if (in(b, 0xE0, 0xEF)) {
        const unsigned char low = b == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = b == 0xED ? 0x9F : 0xBF;
        // E5 AE 9A passes with length 3, while E0 80 80 fails at its second byte.
        return in(at(1), low, high) && in(at(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(b, 0xF0, 0xF4)) {
        const unsigned char low = b == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = b == 0xF4 ? 0x8F : 0xBF;
        return in(at(1), low, high) && in(at(2), 0x80, 0xBF) && in(at(3), 0x80, 0xBF) ? 4 : 0;
    }
    // Bytes 80 to C1 and F5 to FF cannot start a sequence.
    return 0;
}

}  // namespace

std::optional<std::vector<std::string>> split_utf8(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequence_length(text, i);
        if (n == 0) return std::nullopt;
        characters.emplace_back(text.substr(i, n));
        // n is at least 1 here, so the loop ends. Empty text gives an empty vector, not nullopt.
        i += n;
    }
    return characters;
}

}  // namespace kavelo::cli
