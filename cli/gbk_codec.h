// Conversion between UTF-8 and GBK (code page 936): iconv on POSIX, the
// Windows code page functions on Windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavelo::cli {

// The GBK form of a UTF-8 text, or nullopt when it is malformed or holds a
// character GBK has no code for.
std::optional<std::string> utf8_to_gbk(std::string_view utf8);

// The UTF-8 form of a GBK text; a byte sequence GBK does not define becomes
// U+FFFD, so the result is always well-formed.
std::string gbk_to_utf8(std::string_view gbk);

}  // namespace kavelo::cli
