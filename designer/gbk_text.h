// kavelo-gen's UTF-8 texts as the window's GBK.
#pragma once

#include <string>
#include <string_view>

namespace kavelo::designer {

// Lossy: "?" for a character GBK lacks or a byte that is no UTF-8.
std::string gbk_of(std::string_view utf8);

}  // namespace kavelo::designer
