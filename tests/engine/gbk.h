// Readable UTF-8 test texts in GBK, through the encoding library: a
// conversion independent of the engine's hand-written constants.
#pragma once

#include <string>
#include <string_view>

namespace kavelo::test {

// Throws std::invalid_argument for text that is not UTF-8 or not in GBK.
std::string gbk(std::string_view utf8);

}  // namespace kavelo::test
