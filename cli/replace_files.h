// Writing --output and --header as a pair: either both files get their new
// text, or both are left as they were.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavelo::cli {

struct FileText {
    std::string path;  // UTF-8
    std::string_view bytes;
};

struct FileFailure {
    std::string path;
    std::string reason;  // one line
};

// Replaces `first`, then `second`, each with replace_file. Should `second`
// fail, `first` gets its old text back (or is removed if it was new). A
// device or a pipe as `first` is written as it is and cannot be taken back.
std::optional<FileFailure> replace_files(const FileText& first, const FileText& second);

}  // namespace kavelo::cli
