/*
 * Copies a value byte by byte between quotes, replacing control bytes with hexadecimal escapes.
 */
#include "quoted.h"

namespace kavelo::cli {

std::string quoted(std::string_view value) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text = "\"";
    for (const char c : value) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control bytes.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            text += "\\x";
            // High half first: 0x1B becomes \x1b.
            text += kHex[b >> 4U];
            text += kHex[b & 0xFU];
        } else {
            text += c;
        }
    }
    return text + "\"";
}

}  // namespace kavelo::cli
