// choose_save_path: the system's save dialog, answered from a timer that runs
// in its own message loop as a user would answer it.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <optional>
#include <string>

#include "gbk.h"
#include "input.h"
#include "native_window.h"

namespace kavelo::test {
namespace {

struct SeenDialog {
    std::wstring title;
    std::wstring proposed;  // the file name field
    std::wstring folder;    // the folder it shows
    std::wstring answer;    // typed into the field before OK; empty: Cancel
    bool seen = false;
};

SeenDialog* seen_dialog = nullptr;

BOOL CALLBACK find_dialog(HWND hwnd, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    if (lstrcmpW(name, L"#32770") != 0 || IsWindowVisible(hwnd) == FALSE) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

std::wstring window_text(HWND hwnd) {
    wchar_t text[MAX_PATH] = {};
    GetWindowTextW(hwnd, text, MAX_PATH);
    return text;
}

void CALLBACK answer_dialog(HWND /*hwnd*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), find_dialog, reinterpret_cast<LPARAM>(&dialog));
    HWND field = dialog != nullptr ? GetFocus() : nullptr;
    if (field == nullptr || GetAncestor(field, GA_ROOT) != dialog) return;  // not up yet
    KillTimer(nullptr, id);
    SeenDialog& seen = *seen_dialog;
    seen.seen = true;
    seen.title = window_text(dialog);
    seen.proposed = window_text(field);
    wchar_t folder[MAX_PATH] = {};
    SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    seen.folder = folder;
    if (seen.answer.empty()) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    SetWindowTextW(field, seen.answer.c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

std::optional<std::string> save_answering(SeenDialog& seen, const char* title_utf8,
                                          const std::string& name) {
    seen_dialog = &seen;
    SetTimer(nullptr, 0, 50, answer_dialog);
    return platform::choose_save_path(gbk(title_utf8), name);
}

TEST(SaveDialog, ProposesTheNameReturnsThePathAndKeepsTheFolder) {
    if (!have_display()) GTEST_SKIP() << "no display: set KAVELO_WINE_DISPLAY";
    EXPECT_FALSE(platform::saves_by_download());
    EXPECT_FALSE(platform::offer_download("display.c", "x"));
    wchar_t temp[MAX_PATH] = {};
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0U);
    const std::wstring folder = std::wstring(temp) + L"kavelo-save-dialog-test";
    CreateDirectoryW(folder.c_str(), nullptr);

    SeenDialog first;
    first.answer = folder + L"\\display.c";
    const auto chosen = save_answering(first, "保存代码", "display.c");
    ASSERT_TRUE(first.seen);
    EXPECT_EQ(first.title, L"\x4fdd\x5b58\x4ee3\x7801");  // 保存代码
    EXPECT_EQ(first.proposed, L"display.c");
    EXPECT_EQ(chosen, wide_to_utf8(folder + L"\\display.c"));

    // Cancelled: nothing chosen; the folder proposed is the one last used.
    SeenDialog second;
    EXPECT_EQ(save_answering(second, "保存代码", "main.c"), std::nullopt);
    ASSERT_TRUE(second.seen);
    EXPECT_EQ(second.proposed, L"main.c");
    EXPECT_EQ(CompareStringOrdinal(second.folder.c_str(), -1, folder.c_str(), -1, TRUE), CSTR_EQUAL)
        << wide_to_utf8(second.folder);
    RemoveDirectoryW(folder.c_str());
}

}  // namespace
}  // namespace kavelo::test
