// Saving on Windows: the system's modal save dialog; nothing is offered as a
// download. comdlg32 is one of the system's own DLLs.
#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gbk.h"
#include "native_window.h"

namespace kavelo {
namespace {

// The folder the user last saved in, proposed again for this run.
std::wstring& last_folder() {
    static std::wstring folder;
    return folder;
}

// "*.c", "*.c", then every file: the proposed name's own kind first.
std::wstring filter_for(const std::wstring& name) {
    std::wstring filter;
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos && dot + 1 < name.size()) {
        const std::wstring pattern = L"*" + name.substr(dot);
        filter += pattern + L'\0' + pattern + L'\0';
    }
    filter += L"\x6240\x6709\x6587\x4ef6 (*.*)";  // 所有文件
    filter += std::wstring(1, L'\0') + L"*.*" + L'\0';
    return filter;
}

}  // namespace

namespace platform {

bool saves_by_download() { return false; }

bool offer_download(const std::string& /*file_name*/, const std::string& /*bytes*/) {
    return false;
}

std::optional<std::string> choose_save_path(const Text& title, const std::string& file_name) {
    // The name is ASCII: each byte one character.
    const std::wstring name(file_name.begin(), file_name.end());
    const std::wstring caption = from_gbk(title);
    const std::wstring filter = filter_for(name);
    std::vector<wchar_t> path(32768, L'\0');
    name.copy(path.data(), std::min(name.size(), path.size() - 1));
    const std::size_t dot = name.rfind(L'.');
    const std::wstring extension = dot != std::wstring::npos ? name.substr(dot + 1) : L"";

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    // Modal for the window the user works in.
    dialog.hwndOwner = GetActiveWindow();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrInitialDir = last_folder().empty() ? nullptr : last_folder().c_str();
    dialog.lpstrTitle = caption.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // Replacing a file is asked first; the process's current folder stays.
    dialog.Flags =
        OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (GetSaveFileNameW(&dialog) == FALSE) return std::nullopt;
    const std::wstring chosen(path.data());
    if (dialog.nFileOffset > 0 && dialog.nFileOffset <= chosen.size())
        last_folder() = chosen.substr(0, dialog.nFileOffset);
    return wide_to_utf8(chosen);
}

}  // namespace platform
}  // namespace kavelo
