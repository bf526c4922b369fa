#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <array>
#include <atomic>

#include "temp_file_cleanup.h"

namespace kavelo::cli {
namespace {

// Read by the console's handler thread.
std::array<wchar_t, 32768> temp_path{};
std::atomic<bool> temp_live{false};

BOOL WINAPI remove_temp(DWORD event) {
    if ((event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT) &&
        temp_live.load()) {
        // The file is open for writing; shared for deletion, it goes when
        // the process ends and the handle closes.
        DeleteFileW(temp_path.data());
    }
    return FALSE;  // and the default handler ends the process
}

}  // namespace

void install_temp_file_cleanup() { SetConsoleCtrlHandler(remove_temp, TRUE); }

void remember_temp_file(const std::wstring& path) {
    temp_live.store(false);
    if (path.size() >= temp_path.size()) return;
    path.copy(temp_path.data(), path.size());
    temp_path[path.size()] = L'\0';
    temp_live.store(true);
}

void forget_temp_file() { temp_live.store(false); }

}  // namespace kavelo::cli
