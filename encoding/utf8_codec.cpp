/*
 * Decodes and encodes single characters and builds the whole-text conversions on them. decode_utf8
 * picks the sequence length from the first byte, checks the bytes that follow and gathers their
 * payload bits; its callers here cut the reported length off the front and repeat until nothing is
 * left. utf8_to_utf16 and split_utf8 give up at the first malformed byte, whereas utf8_characters
 * keeps it and goes on.
 */
#include "utf8_codec.h"

namespace kavelo::encoding {
namespace {

bool in(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

}  // namespace

Utf8Step decode_utf8(std::string_view text) {
    const auto at = [&](std::size_t k) {
        // Past the end this reads 0, which is no continuation byte. An empty text would thus
        // decode as U+0000 with length 1, so the loops below test for empty first.
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
    };
    const unsigned char b = at(0);
    if (b < 0x80) return {b, 1};
    // The second byte's range excludes overlong forms, surrogates and values
    // past U+10FFFF; the others are plain continuation bytes.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t c = 0;
    if (in(b, 0xC2, 0xDF)) {
        length = 2;
        c = b & 0x1FU;
    } else if (in(b, 0xE0, 0xEF)) {
        length = 3;
        c = b & 0x0FU;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (in(b, 0xF0, 0xF4)) {
        length = 4;
        c = b & 0x07U;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    if (length > text.size() || !in(at(1), low, high)) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if (!in(at(k), 0x80, 0xBF)) return {};
        // Each step makes room for six more bits: 0xE2 0x82 0xAC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6U) | (at(k) & 0x3FU);
    }
    return {c, length};
}

void append_utf8(char32_t c, std::string& out) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    const auto put = [&](unsigned value) { out += static_cast<char>(value); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0U | (c >> 6U));
        put(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        put(0xE0U | (c >> 12U));
        put(0x80U | ((c >> 6U) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    } else {
        put(0xF0U | (c >> 18U));
        put(0x80U | ((c >> 12U) & 0x3FU));
        put(0x80U | ((c >> 6U) & 0x3FU));
        put(0x80U | (c & 0x3FU));
    }
}

void append_utf16(char32_t c, std::u16string& out) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    // Leaves 20 bits, ten for each half: U+1F600 becomes 0xF600 and gives 0xD83D 0xDE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10U));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FFU));
}

std::optional<std::u16string> utf8_to_utf16(std::string_view text) {
    std::u16string out;
    // No UTF-8 sequence gives more UTF-16 units than it has bytes, so this is enough.
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Step step = decode_utf8(text);
        if (!step.character) return std::nullopt;
        append_utf16(*step.character, out);
        text.remove_prefix(step.length);
    }
    return out;
}

std::optional<std::vector<std::string>> split_utf8(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        const Utf8Step step = decode_utf8(text);
        if (!step.character) return std::nullopt;
        characters.emplace_back(text.substr(0, step.length));
        text.remove_prefix(step.length);
    }
    return characters;
}

std::vector<std::string> utf8_characters(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        // The length is 1 for a malformed byte, so the pieces joined again give the input.
        const std::size_t length = decode_utf8(text).length;
        characters.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

}  // namespace kavelo::encoding
