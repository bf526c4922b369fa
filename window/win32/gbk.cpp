#include "gbk.h"

#include <windows.h>

#include <climits>

namespace kavelo {
namespace {

constexpr UINT kGbk = 936;
constexpr wchar_t kReplacement = 0xFFFD;

bool is_lead_byte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool is_high_surrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One call of MultiByteToWideChar over the whole of `bytes`; false when it
// refuses them (invalid under `flags`, or longer than the API takes).
bool decode(UINT code_page, DWORD flags, std::string_view bytes, std::wstring& out) {
    out.clear();
    if (bytes.empty()) return true;
    if (bytes.size() > INT_MAX) return false;
    const int size = static_cast<int>(bytes.size());
    const int n = MultiByteToWideChar(code_page, flags, bytes.data(), size, nullptr, 0);
    if (n <= 0) return false;
    out.resize(static_cast<std::size_t>(n));
    return MultiByteToWideChar(code_page, flags, bytes.data(), size, out.data(), n) == n;
}

// GBK bytes of `text`; `lossless` tells whether every character had a GBK form.
bool encode(std::wstring_view text, Text& out, bool& lossless) {
    out.clear();
    lossless = true;
    if (text.empty()) return true;
    if (text.size() > INT_MAX) return false;
    const int size = static_cast<int>(text.size());
    BOOL used_default = FALSE;
    const int n = WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0,
                                      nullptr, &used_default);
    if (n <= 0) return false;
    out.resize(static_cast<std::size_t>(n));
    used_default = FALSE;
    if (WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, text.data(), size, out.data(), n, nullptr,
                            &used_default) != n)
        return false;
    lossless = used_default == FALSE;
    return true;
}

}  // namespace

std::wstring from_gbk(std::string_view gbk) {
    std::wstring out;
    if (decode(kGbk, MB_ERR_INVALID_CHARS, gbk, out)) return out;
    // Some bytes are not GBK: decode character by character.
    out.clear();
    std::wstring piece;
    for (std::size_t i = 0; i < gbk.size();) {
        const bool pair = is_lead_byte(static_cast<unsigned char>(gbk[i])) && i + 1 < gbk.size();
        const std::size_t length = pair ? 2 : 1;
        if (decode(kGbk, MB_ERR_INVALID_CHARS, gbk.substr(i, length), piece)) {
            out += piece;
            i += length;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

Text to_gbk(std::wstring_view text) {
    Text out;
    bool lossless = false;
    if (encode(text, out, lossless) && lossless) return out;
    // Some characters have no GBK form: encode code point by code point.
    out.clear();
    Text piece;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        if (is_high_surrogate(text[i]) && i + 1 < text.size() && is_low_surrogate(text[i + 1]))
            length = 2;
        const bool lone_surrogate =
            length == 1 && (is_high_surrogate(text[i]) || is_low_surrogate(text[i]));
        if (!lone_surrogate && encode(text.substr(i, length), piece, lossless) && lossless) {
            out += piece;
        } else {
            out += '?';
        }
        i += length;
    }
    return out;
}

bool to_gbk_exact(std::wstring_view text, Text& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A surrogate must be one half of a pair.
        if (is_high_surrogate(text[i])) {
            if (i + 1 >= text.size() || !is_low_surrogate(text[i + 1])) return false;
            ++i;
        } else if (is_low_surrogate(text[i])) {
            return false;
        }
    }
    bool lossless = false;
    return encode(text, out, lossless) && lossless;
}

bool utf8_to_wide(std::string_view utf8, std::wstring& out) {
    return decode(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, out);
}

Text gbk(std::string_view utf8) {
    std::wstring wide;
    if (!utf8_to_wide(utf8, wide)) return "?";
    return to_gbk(wide);
}

}  // namespace kavelo
