#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::cli {

// Splits well-formed UTF-8 into its characters, or nullopt for malformed text
// (stray continuation bytes, overlong forms, surrogates, truncated sequences).
std::optional<std::vector<std::string>> split_utf8(std::string_view text);

}  // namespace kavelo::cli
