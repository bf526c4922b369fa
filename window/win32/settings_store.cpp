// The program's settings on Windows: an INI file beside the exe when the
// user put one there (a portable copy on a USB stick), else one in the
// user's roaming application data. The core writes and reads its text.
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <algorithm>
#include <optional>
#include <string>

#include "native_window.h"

namespace kavelo {
namespace {

// More than any settings text the core writes: anything bigger is no file of ours.
constexpr DWORD kLargestSettings = 1U << 20U;

bool plain_name(std::string_view program) {
    return !program.empty() && program.size() <= 64 &&
           std::all_of(program.begin(), program.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

std::wstring file_name_of(std::string_view program) {
    return std::wstring(program.begin(), program.end()) + L".ini";
}

bool exists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The file beside the exe, or empty when the exe's path is not known.
std::wstring beside_exe(std::string_view program) {
    std::wstring exe(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    if (length == 0 || length >= exe.size()) return {};
    exe.resize(length);
    const std::size_t slash = exe.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return {};
    return exe.substr(0, slash + 1) + file_name_of(program);
}

// %APPDATA%\Kavelo, or empty when the system names no such folder.
std::wstring roaming_folder() {
    wchar_t folder[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)) &&
        folder[0] != L'\0')
        return std::wstring(folder) + L"\\Kavelo";
    return {};
}

// Where the settings are kept: the portable file when it exists.
std::wstring settings_path(std::string_view program) {
    if (const std::wstring portable = beside_exe(program); !portable.empty() && exists(portable))
        return portable;
    const std::wstring folder = roaming_folder();
    return folder.empty() ? std::wstring{} : folder + L"\\" + file_name_of(program);
}

bool write_all(HANDLE file, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1U << 20U));
        DWORD done = 0;
        if (WriteFile(file, text.data() + written, chunk, &done, nullptr) == FALSE || done == 0)
            return false;
        written += done;
    }
    return FlushFileBuffers(file) != FALSE;
}

}  // namespace

namespace platform {

std::optional<std::string> load_settings(std::string_view program) {
    if (!plain_name(program)) return std::nullopt;
    const std::wstring path = settings_path(program);
    if (path.empty()) return std::nullopt;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> text;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) != FALSE && size.QuadPart >= 0 &&
        size.QuadPart <= kLargestSettings) {
        std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
        DWORD read = 0;
        if (bytes.empty() || (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read,
                                       nullptr) != FALSE &&
                              read == bytes.size()))
            text = std::move(bytes);
    }
    CloseHandle(file);
    return text;
}

bool store_settings(std::string_view program, const std::string& text) {
    if (!plain_name(program)) return false;
    const std::wstring path = settings_path(program);
    if (path.empty()) return false;
    if (const std::size_t slash = path.find_last_of(L'\\'); slash != std::wstring::npos) {
        const std::wstring folder = path.substr(0, slash);
        if (CreateDirectoryW(folder.c_str(), nullptr) == FALSE &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    // Written whole beside the file, then put in its place in one step: a
    // failure leaves the settings kept before.
    const std::wstring temporary = path + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool written = write_all(file, text);
    CloseHandle(file);
    if (written && MoveFileExW(temporary.c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE)
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace platform
}  // namespace kavelo
