// The platform's text service: the window description is UTF-8, the window's
// texts are GBK. One definition per back end (Qt's codec, code page 936, a
// table made at build time for the browser).
#pragma once

#include <string_view>

#include "text.h"

namespace kavelo::platform {

// Converts the description's UTF-8 to GBK; false when the text is not UTF-8
// or a character has no GBK form.
bool utf8_to_gbk(std::string_view utf8, Text& out);

}  // namespace kavelo::platform
