// Writing --output's file so that it never holds a part of the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavelo::cli {

// Replaces the file at `path` (UTF-8) with `bytes`: they go to a new file in
// the same folder, which is flushed to the disk and then renamed over `path`.
// On failure `path` is left as it was, no new file remains, and the reason is
// returned as one line.
std::optional<std::string> replace_file(const std::string& path, std::string_view bytes);

}  // namespace kavelo::cli
