#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>

#include "temp_file_cleanup.h"

namespace kavelo::cli {
namespace {

// Read by the console's handler thread.
constexpr std::size_t kPathCapacity = 32768;
struct TempFile {
    std::array<wchar_t, kPathCapacity> path{};
    std::atomic<bool> live{false};
};
std::array<TempFile, kMaxTempFiles> temp_files{};

// Held by SignalsHeld; the handler takes it before removing anything, so a
// Ctrl+C waits for the renames in progress, and finds nothing left to remove.
std::recursive_mutex held;

BOOL WINAPI remove_temps(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT) {
        const std::lock_guard lock(held);
        for (TempFile& file : temp_files) {
            // A file still open for writing is shared for deletion: it goes
            // when the process ends and the handle closes.
            if (file.live.load()) DeleteFileW(file.path.data());
        }
    }
    return FALSE;  // and the default handler ends the process
}

}  // namespace

void install_temp_file_cleanup() { SetConsoleCtrlHandler(remove_temps, TRUE); }

void remember_temp_file(const std::wstring& path) {
    if (path.size() >= kPathCapacity) return;
    for (TempFile& file : temp_files) {
        if (file.live.load()) continue;
        path.copy(file.path.data(), path.size());
        file.path[path.size()] = L'\0';
        file.live.store(true);
        return;
    }
}

void forget_temp_file(const std::wstring& path) {
    for (TempFile& file : temp_files) {
        if (file.live.load() && path == file.path.data()) file.live.store(false);
    }
}

SignalsHeld::SignalsHeld() { held.lock(); }

SignalsHeld::~SignalsHeld() { held.unlock(); }

}  // namespace kavelo::cli
