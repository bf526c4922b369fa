// Converts readable UTF-8 test texts to GBK with iconv (on Windows with code
// page 936), a conversion independent of the engine's hand-written constants.
#pragma once

#include <string>
#include <string_view>

namespace kavelo::test {

std::string gbk(std::string_view utf8);

}  // namespace kavelo::test
