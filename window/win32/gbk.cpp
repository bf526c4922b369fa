#include "gbk.h"

#include <windows.h>

#include "gbk_codec.h"
#include "utf8_codec.h"

namespace kavelo {

// wchar_t is UTF-16 on Windows; the copies keep char16_t and wchar_t apart.
std::wstring from_gbk(std::string_view gbk) {
    const std::u16string utf16 = encoding::gbk_to_utf16(gbk);
    return {utf16.begin(), utf16.end()};
}

Text to_gbk(std::wstring_view text) {
    return encoding::utf16_to_gbk(std::u16string(text.begin(), text.end()));
}

bool utf8_to_wide(std::string_view utf8, std::wstring& out) {
    const std::optional<std::u16string> utf16 = encoding::utf8_to_utf16(utf8);
    if (!utf16) return false;
    out.assign(utf16->begin(), utf16->end());
    return true;
}

std::string wide_to_utf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

Text gbk(std::string_view utf8) { return encoding::utf8_to_gbk(utf8).value_or("?"); }

}  // namespace kavelo
