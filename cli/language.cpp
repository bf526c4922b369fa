/*
 * Turns what the system reports about the user's language into one of two values, a POSIX locale
 * by its name and a Windows one by its number. Neither function keeps state, and what is not
 * recognised ends as English.
 */
#include "language.h"

#include <string_view>

namespace kavelo::cli {

Language language_of_locale(const char* lc_all, const char* lc_messages, const char* lang) {
    std::string_view locale;
    for (const char* value : {lc_all, lc_messages, lang}) {
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    // "zh_CN", "zh_CN.UTF-8", "zh_SG.GBK@variant" and the like.
    for (const std::string_view chinese : {"zh_CN", "zh_SG"}) {
        // The size test comes first, so "zh_CN" is not read past its end; "zh_CN.UTF-8" passes by
        // the '.' at index 5.
        if (locale.starts_with(chinese) &&
            (locale.size() == chinese.size() || locale[chinese.size()] == '.' ||
             locale[chinese.size()] == '@')) {
            return Language::kChinese;
        }
    }
    return Language::kEnglish;
}

Language language_of_langid(unsigned langid) {
    // Chinese (PRC) and Chinese (Singapore): simplified script.
    constexpr unsigned kChinesePrc = 0x0804;
    constexpr unsigned kChineseSingapore = 0x1004;
    return langid == kChinesePrc || langid == kChineseSingapore ? Language::kChinese
                                                                : Language::kEnglish;
}

}  // namespace kavelo::cli
