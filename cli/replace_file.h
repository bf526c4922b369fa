// Writing a file so that it never holds a part of its new text: the text goes
// to a new file in the same folder (staged), which is then renamed over the
// file. Staging and renaming are apart so that several files can be staged
// first and renamed together (replace_files.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "file_error.h"

namespace kavelo::cli {

// A file's new text, ready to be put in its place.
struct StagedFile {
    std::filesystem::path target;  // symbolic links followed
    // The new file beside `target`, complete and flushed to the disk; empty
    // when `target` is a device or a pipe, which is written as it is.
    std::filesystem::path temp;
    std::string_view bytes;  // what a device or a pipe gets
    bool existed = false;    // whether `target` was there before
};

// Stages `bytes` for the file at `path` (UTF-8); `bytes` must outlive the
// staged file. Nothing is changed at `path` yet; on failure no new file remains.
std::optional<FileError> stage_file(const std::string& path, std::string_view bytes,
                                    StagedFile& staged);

// Writes a device or a pipe staged for writing as it is; nothing else.
std::optional<FileError> write_in_place(const StagedFile& staged);

// Renames the new file over its target; on failure the new file is removed.
// Nothing for a device or a pipe.
std::optional<FileError> put_in_place(StagedFile& staged);

// Removes the staged new file, if any.
void discard(StagedFile& staged);

}  // namespace kavelo::cli
