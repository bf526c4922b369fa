// The main window's description (main_window.json), embedded in the program at
// build time by embed_json.cmake.
#pragma once

#include <string_view>

namespace kavelo::detail {

extern const std::string_view main_window_json;

}  // namespace kavelo::detail
