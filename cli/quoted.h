#pragma once

#include <string>
#include <string_view>

namespace kavelo::cli {

// A value in double quotes for a one-line message. Control bytes are spelled
// \xNN, so a newline or a terminal escape in an argument cannot break the line.
std::string quoted(std::string_view value);

}  // namespace kavelo::cli
