#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>

#include "replace_file.h"
#include "temp_file_cleanup.h"
#include "windows_text.h"

namespace kavelo::cli {
namespace {

// The errno value kavelo-gen words a Windows error code by, or the code
// itself where none fits.
FileError file_error(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return {ENOENT};
        case ERROR_ACCESS_DENIED:
        case ERROR_NETWORK_ACCESS_DENIED:
            return {EACCES};
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return {EBUSY};
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return {ENOSPC};
        case ERROR_WRITE_PROTECT:
            return {EROFS};
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DIRECTORY:
            return {EINVAL};
        case ERROR_FILENAME_EXCED_RANGE:
            return {ENAMETOOLONG};
        case ERROR_CANT_RESOLVE_FILENAME:
            return {ELOOP};
        case ERROR_TOO_MANY_OPEN_FILES:
            return {EMFILE};
        case ERROR_WRITE_FAULT:
        case ERROR_READ_FAULT:
        case ERROR_CRC:
        case ERROR_NOT_READY:
            return {EIO};
        case ERROR_FILE_TOO_LARGE:
            return {EFBIG};
        default:
            return {0, code};
    }
}

// The folder part of `path` with its final separator, or "" for the working folder.
std::wstring folder_of(const std::wstring& path) {
    const std::size_t end = path.find_last_of(L"\\/:");
    return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

// A new file beside the target, opened for writing only by us.
HANDLE create_temp(const std::wstring& folder, std::wstring& temp) {
    const std::wstring stem = folder + L".kavelo-gen-" + std::to_wstring(GetCurrentProcessId()) +
                              L"-" + std::to_wstring(GetTickCount64()) + L"-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = stem + std::to_wstring(attempt) + L".tmp";
        // Registered first, so that Ctrl+C cannot come between; shared for
        // deletion only, so that the Ctrl+C handler can remove it.
        remember_temp_file(temp);
        const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        forget_temp_file(temp);
        if (GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// The file that `path` names once symbolic links are followed, so that the
// link's target is replaced and not the link; `path` itself when it names no
// existing file.
std::wstring final_path(const std::wstring& path) {
    const HANDLE file =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return path;
    std::wstring final(MAX_PATH, L'\0');
    DWORD n = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()),
                                        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n >= final.size()) {
        final.resize(n);
        n = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    CloseHandle(file);
    if (n == 0 || n >= final.size()) return path;
    final.resize(n);
    return final;
}

bool write_all(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 20U));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<FileError> stage_file(const std::string& path, std::string_view bytes,
                                    StagedFile& staged) {
    const std::wstring given = to_wide(path);
    if (given.empty()) return file_error(ERROR_INVALID_NAME);
    const std::wstring target = final_path(given);
    staged = StagedFile{target, {}, bytes, false};
    const DWORD attributes = GetFileAttributesW(target.c_str());
    staged.existed = attributes != INVALID_FILE_ATTRIBUTES;
    // Said as on POSIX systems: Windows' own code for this is misleading.
    if (staged.existed && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileError{EISDIR};

    std::wstring temp;
    const HANDLE file = create_temp(folder_of(target), temp);
    if (file == INVALID_HANDLE_VALUE) return file_error(GetLastError());
    DWORD error = write_all(file, bytes) && FlushFileBuffers(file) ? ERROR_SUCCESS : GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temp.c_str());
        forget_temp_file(temp);
        return file_error(error);
    }
    staged.temp = temp;
    return std::nullopt;
}

// Devices such as NUL are not written: every target gets a new file.
std::optional<FileError> write_in_place(const StagedFile& /*staged*/) { return std::nullopt; }

std::optional<FileError> put_in_place(StagedFile& staged) {
    if (staged.temp.empty()) return std::nullopt;
    if (!MoveFileExW(staged.temp.c_str(), staged.target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        discard(staged);
        return file_error(error);
    }
    forget_temp_file(staged.temp.native());
    staged.temp.clear();
    return std::nullopt;
}

void discard(StagedFile& staged) {
    if (staged.temp.empty()) return;
    DeleteFileW(staged.temp.c_str());
    forget_temp_file(staged.temp.native());
    staged.temp.clear();
}

}  // namespace kavelo::cli
