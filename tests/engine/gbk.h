// Converts readable UTF-8 test texts to GBK with the C library's iconv, a
// conversion independent of the engine's hand-written GBK constants.
#pragma once

#include <string>
#include <string_view>

namespace kavelo::test {

std::string gbk(std::string_view utf8);

}  // namespace kavelo::test
