// The window's texts are GBK byte strings; the wide Win32 API speaks UTF-16.
// These are the only places where one becomes the other. Code page 936 is
// named explicitly: the system's ANSI code page may be any other.
#pragma once

#include <string>
#include <string_view>

#include "text.h"

namespace kavelo {

// GBK bytes to UTF-16. Bytes that are not GBK become U+FFFD (a lone lead byte
// at the end included), so any text can be shown.
std::wstring from_gbk(std::string_view gbk);

// UTF-16 to GBK bytes. Each character GBK cannot hold (one code point, a
// surrogate pair included, or a lone surrogate) becomes "?".
Text to_gbk(std::wstring_view text);

// Strict form for data the program ships: false when a character has no GBK
// form, and `out` is then left unspecified.
bool to_gbk_exact(std::wstring_view text, Text& out);

// Strict UTF-8 to UTF-16: false for bytes that are not UTF-8.
bool utf8_to_wide(std::string_view utf8, std::wstring& out);

// A UTF-8 literal as GBK, for naming controls from UTF-8 sources:
// gbk("编辑框1").
Text gbk(std::string_view utf8);

}  // namespace kavelo
