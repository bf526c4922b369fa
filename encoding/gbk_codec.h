// GBK (code page 936) to and from Unicode, the same on every platform and
// toolkit-free. Decoding, byte by byte:
//   0x00 .. 0x7F  ASCII;
//   0x80          U+20AC, the euro sign (code page 936's one single byte
//                 beyond ASCII);
//   0x81 .. 0xFE  a lead byte: with a trail byte (0x40 .. 0x7E, 0x80 ..
//                 0xFE) after it, one double-byte code. A lead byte that
//                 starts no defined code (a lone lead byte at the end, one
//                 before a byte that is no trail byte, or an undefined code)
//                 gives one U+FFFD, and the next byte is read afresh;
//   0xFF          U+FFFD.
// So every byte of a fault gives one U+FFFD, and a text decoded and encoded
// again keeps its length in bytes.
// Encoding: a character without a GBK code (a lone UTF-16 surrogate
// included) becomes one "?" in the lossy forms and fails the strict ones.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kavelo::encoding {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The first character of a non-empty GBK text and the bytes it took (1 or 2).
struct GbkStep {
    char32_t character = kReplacementCharacter;
    std::size_t length = 1;
};
GbkStep decode_gbk(std::string_view gbk);

// Appends the GBK bytes of `c`; false, leaving `out` as it was, when GBK has
// no code for it.
bool append_gbk(char32_t c, std::string& out);

std::string gbk_to_utf8(std::string_view gbk);
std::u16string gbk_to_utf16(std::string_view gbk);

// Strict: nullopt when the text is not UTF-8 or a character has no GBK code.
std::optional<std::string> utf8_to_gbk(std::string_view utf8);

// Lossy, for what the user types: "?" for each character GBK lacks.
std::string utf16_to_gbk(std::u16string_view utf16);

}  // namespace kavelo::encoding
