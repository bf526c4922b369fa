#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "replace_file.h"
#include "temp_file_cleanup.h"

namespace kavelo::cli {
namespace {

std::string reason(int error) { return std::strerror(error); }

// The folder part of `path` with its final '/', or "" for the working folder.
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A device or a pipe cannot be replaced (and /dev/null must not be, even by
// root), so it is written as it is.
std::optional<std::string> write_in_place(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return reason(errno);
    const int error = write_all(fd, bytes) ? 0 : errno;
    close(fd);
    return error == 0 ? std::nullopt : std::optional(reason(error));
}

// The file a chain of symbolic links at `path` ends in: its own path when it
// is no link. The link's target is replaced, as the shell's > writes through
// a link; a dangling link gets its target made. ELOOP for a cycle.
std::optional<std::string> follow_links(std::string path, int& error) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat link {};
        if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
        std::vector<char> target(
            static_cast<std::size_t>(link.st_size > 0 ? link.st_size : PATH_MAX) + 1);
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            error = errno;
            return std::nullopt;
        }
        if (static_cast<std::size_t>(n) == target.size()) {  // grew meanwhile
            error = ENAMETOOLONG;
            return std::nullopt;
        }
        const std::string next(target.data(), static_cast<std::size_t>(n));
        // A relative target is relative to the link's folder.
        if (next.starts_with('/')) {
            path = next;
        } else {
            path = folder_of(path).append(next);
        }
    }
    error = ELOOP;
    return std::nullopt;
}

mode_t new_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself survive a crash; the text is safe either way.
void sync_folder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::optional<std::string> replace_file(const std::string& given_path, std::string_view bytes) {
    int link_error = 0;
    const std::optional<std::string> target = follow_links(given_path, link_error);
    if (!target) return reason(link_error);
    const std::string& path = *target;
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return reason(EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) return write_in_place(path, bytes);
    // Renaming needs only the folder's permission: a file this user may not
    // write is refused here, as the shell's > would refuse it.
    if (exists && access(path.c_str(), W_OK) != 0) return reason(errno);

    const std::string folder = folder_of(path);
    std::string temp;
    const int fd = make_temp_file(folder + ".kavelo-gen-XXXXXX", temp);
    if (fd < 0) return reason(errno);
    // mkstemp makes the file private: give it the old file's mode, or the one
    // a new file would get. Where modes are not kept (FAT) that may fail, harmlessly.
    fchmod(fd, exists ? existing.st_mode & 0777 : new_file_mode());
    int error = write_all(fd, bytes) && fsync(fd) == 0 ? 0 : errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temp.c_str());
        forget_temp_file();
        return reason(error);
    }
    forget_temp_file();
    sync_folder(folder);
    return std::nullopt;
}

}  // namespace kavelo::cli
