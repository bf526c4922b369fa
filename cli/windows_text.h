// UTF-8 to and from the UTF-16 of the Windows API (Windows builds only).
#pragma once

#include <string>
#include <string_view>

namespace kavelo::cli {

// A NUL-terminated wide text as UTF-8.
std::string to_utf8(const wchar_t* wide);

// UTF-8 as a wide text; empty when it is not valid UTF-8.
std::wstring to_wide(std::string_view utf8);

}  // namespace kavelo::cli
