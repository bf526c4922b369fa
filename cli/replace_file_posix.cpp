#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "replace_file.h"
#include "temp_file_cleanup.h"

namespace kavelo::cli {
namespace {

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

std::optional<FileError> stage_file(const std::string& given_path, std::string_view bytes,
                                    StagedFile& staged) {
    int link_error = 0;
    const std::optional<std::string> target = follow_links(given_path, link_error);
    if (!target) return FileError{link_error};
    const std::string& path = *target;
    staged = StagedFile{path, {}, bytes, false};
    struct stat existing {};
    staged.existed = stat(path.c_str(), &existing) == 0;
    if (staged.existed && S_ISDIR(existing.st_mode)) return FileError{EISDIR};
    // A device or a pipe cannot be replaced (and /dev/null must not be, even
    // by root): write_in_place writes it as it is.
    if (staged.existed && !S_ISREG(existing.st_mode)) return std::nullopt;
    // Renaming needs only the folder's permission: a file this user may not
    // write is refused here, as the shell's > would refuse it.
    if (staged.existed && access(path.c_str(), W_OK) != 0) return FileError{errno};

    std::string temp;
    const int fd = make_temp_file(folder_of(path) + ".kavelo-gen-XXXXXX", temp);
    if (fd < 0) return FileError{errno};
    // mkstemp makes the file private: give it the old file's mode, or the one
    // a new file would get. Where modes are not kept (FAT) that may fail, harmlessly.
    fchmod(fd, staged.existed ? existing.st_mode & 0777 : new_file_mode());
    int error = write_all(fd, bytes) && fsync(fd) == 0 ? 0 : errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        unlink(temp.c_str());
        forget_temp_file(temp);
        return FileError{error};
    }
    staged.temp = temp;
    return std::nullopt;
}

std::optional<FileError> write_in_place(const StagedFile& staged) {
    if (!staged.temp.empty()) return std::nullopt;
    const int fd = open(staged.target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return FileError{errno};
    const int error = write_all(fd, staged.bytes) ? 0 : errno;
    close(fd);
    return error == 0 ? std::nullopt : std::optional(FileError{error});
}

std::optional<FileError> put_in_place(StagedFile& staged) {
    if (staged.temp.empty()) return std::nullopt;
    if (std::rename(staged.temp.c_str(), staged.target.c_str()) != 0) {
        const int error = errno;
        discard(staged);
        return FileError{error};
    }
    forget_temp_file(staged.temp.native());
    staged.temp.clear();
    sync_folder(folder_of(staged.target.native()));
    return std::nullopt;
}

void discard(StagedFile& staged) {
    if (staged.temp.empty()) return;
    unlink(staged.temp.c_str());
    forget_temp_file(staged.temp.native());
    staged.temp.clear();
}

}  // namespace kavelo::cli
