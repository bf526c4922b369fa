#include "same_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kavelo::cli {
namespace {

namespace fs = std::filesystem;

fs::path native(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

#ifndef __EMSCRIPTEN__
// As many links as the POSIX replace_file follows before it gives up.
constexpr int kMaxLinks = 40;

// The file written for `utf8`: a chain of links followed to its end (each
// target relative to its link's folder), then the folders' links resolved
// and the rest of the name made normal.
fs::path written_file(const std::string& utf8) {
    fs::path path = native(utf8);
    std::error_code error;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        if (!fs::is_symlink(fs::symlink_status(path, error))) break;
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    const fs::path absolute = fs::absolute(path, error);
    if (error) return path.lexically_normal();
    fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : resolved;
}

// Windows' file names ignore the case of letters.
fs::path::string_type comparable(const fs::path& path) {
    fs::path::string_type text = path.native();
#ifdef _WIN32
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; });
#endif
    return text;
}
#endif

}  // namespace

bool name_the_same_file(const std::string& a, const std::string& b) {
#ifdef __EMSCRIPTEN__
    // The browser build has no file system (its files are downloads) and its
    // stat calls fill in nothing: the names alone, made normal, decide.
    return native(a).lexically_normal() == native(b).lexically_normal();
#else
    const fs::path file_a = written_file(a);
    const fs::path file_b = written_file(b);
    if (comparable(file_a) == comparable(file_b)) return true;
    std::error_code error;
    return fs::equivalent(file_a, file_b, error) && !error;
#endif
}

}  // namespace kavelo::cli
