// The display designer's window description (display_window.json) as the
// program carries it: CBOR whose text strings hold GBK, made at build time by
// embed_description.py.
#pragma once

#include <string_view>

namespace kavelo::detail {

extern const std::string_view display_window_gbk;

}  // namespace kavelo::detail
