// The language kavelo-gen speaks to its user: Chinese under a Chinese locale,
// English otherwise.
#pragma once

namespace kavelo::cli {

enum class Language { kEnglish, kChinese };

// The language of a POSIX locale, from the values of LC_ALL, LC_MESSAGES and
// LANG (each may be null), which take precedence in that order; an empty
// value counts as unset. zh_CN and zh_SG (simplified Chinese) give kChinese.
Language language_of_locale(const char* lc_all, const char* lc_messages, const char* lang);

// The language of a Windows UI language identifier (a LANGID).
Language language_of_langid(unsigned langid);

}  // namespace kavelo::cli
