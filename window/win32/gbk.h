// The window's texts are GBK byte strings; the wide API speaks UTF-16. These
// are the only places where one becomes the other, through the encoding
// library (gbk_codec.h gives the rules): its table is code page 936 itself,
// the same whatever the system's ANSI code page, and under Wine as under
// Windows.
#pragma once

#include <string>
#include <string_view>

#include "text.h"

namespace kavelo {

// GBK bytes to UTF-16; each byte of a fault becomes U+FFFD.
std::wstring from_gbk(std::string_view gbk);

// UTF-16 to GBK bytes. Each character GBK cannot hold (one code point, a
// surrogate pair included, or a lone surrogate) becomes "?".
Text to_gbk(std::wstring_view text);

// Strict UTF-8 to UTF-16: false for bytes that are not UTF-8.
bool utf8_to_wide(std::string_view utf8, std::wstring& out);

// UTF-16 to UTF-8 (paths for the core); a lone surrogate becomes U+FFFD.
std::string wide_to_utf8(std::wstring_view wide);

// A UTF-8 literal as GBK, for naming controls from UTF-8 sources:
// gbk("编辑框1"); "?" for a text that has no GBK form.
Text gbk(std::string_view utf8);

}  // namespace kavelo
