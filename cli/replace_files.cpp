/*
 * Saves the first file's contents before anything is written, then writes both files in turn and
 * undoes the first write if the second fails. The result is empty on success and otherwise names
 * the path that failed and why.
 */
#include "replace_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "replace_file.h"

namespace kavelo::cli {
namespace {

namespace fs = std::filesystem;

fs::path native(const std::string& utf8) {
    // Going through u8string makes the path read the bytes as UTF-8, whatever the system's narrow
    // encoding is.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<std::string> read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<FileFailure> replace_files(const FileText& first, const FileText& second) {
    const fs::path first_path = native(first.path);
    std::error_code error;
    // Compares the files themselves, so two spellings of one path or a link are caught before
    // either is written. A path that does not exist yet gives false.
    if (fs::equivalent(first_path, native(second.path), error)) {
        return FileFailure{first.path, "it is the file of --output as well"};
    }
    // What `first` holds now, to put back should `second` fail.
    const fs::file_status status = fs::status(first_path, error);
    const bool existed = fs::exists(status);
    const bool regular = fs::is_regular_file(status);
    std::optional<std::string> old;
    if (regular) {
        old = read_all(first_path);
        if (!old)
            return FileFailure{first.path, "cannot read it to keep it should the other file fail"};
    }
    if (auto reason = replace_file(first.path, first.bytes))
        return FileFailure{first.path, *reason};
    if (auto reason = replace_file(second.path, second.bytes)) {
        // An empty file was saved as an empty string, not as nullopt, so it is put back too.
        if (old) {
            replace_file(first.path, *old);
        } else if (!existed) {
            fs::remove(first_path, error);
        }
        return FileFailure{second.path, *reason};
    }
    return std::nullopt;
}

}  // namespace kavelo::cli
