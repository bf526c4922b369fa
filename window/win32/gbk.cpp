#include "gbk.h"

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

Text gbk(std::string_view utf8) { return encoding::utf8_to_gbk(utf8).value_or("?"); }

}  // namespace kavelo
