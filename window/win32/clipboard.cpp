// The system clipboard: the program's texts as the desktop's Unicode text.
#include <windows.h>

#include <cstring>
#include <string>

#include "gbk.h"
#include "native_window.h"

namespace kavelo {
namespace {

// The clipboard's owner: EmptyClipboard gives the clipboard to the window
// that opened it, and SetClipboardData refuses when that is none. A window
// of its own, which outlives every window the program shows.
HWND clipboard_owner() {
    static HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    return owner;
}

// Another program may have the clipboard open for a moment.
bool open_clipboard(HWND owner) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (OpenClipboard(owner) != FALSE) return true;
        Sleep(10);
    }
    return false;
}

}  // namespace

namespace platform {

bool copy_text(const Text& text) {
    const std::wstring wide = from_gbk(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HWND owner = clipboard_owner();
    if (owner == nullptr) return false;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    void* at = GlobalLock(memory);
    if (at == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(at, wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!open_clipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    // Once set, the memory is the system's.
    const bool set =
        EmptyClipboard() != FALSE && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set) GlobalFree(memory);
    return set;
}

}  // namespace platform
}  // namespace kavelo
