// copy_text puts the program's GBK text on the clipboard as Unicode text,
// read back as another program reads it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "gbk.h"
#include "native_window.h"

namespace kavelo::test {
namespace {

std::wstring clipboard_text() {
    if (OpenClipboard(nullptr) == FALSE) return L"(not opened)";
    std::wstring text = L"(no text)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data)); chars != nullptr) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

TEST(Clipboard, CopyTextPutsUnicodeTextThere) {
    struct Case {
        const char* utf8;
        std::wstring expected;
    };
    const Case cases[] = {
        // 段码表, then two lines of C.
        {"// 段码表\r\nunsigned char code seg[] = {0x3F};\r\n",
         L"// \x6bb5\x7801\x8868\r\nunsigned char code seg[] = {0x3F};\r\n"},
        {"", L""},
        // A character GBK has beyond GB2312: 齉 (FD51).
        {"\xe9\xbd\x89", L"\x9f49"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::copy_text(gbk(c.utf8))) << c.utf8;
        EXPECT_EQ(clipboard_text(), c.expected) << c.utf8;
    }
}

TEST(Clipboard, ReplacesWhatAnotherProgramPutThere) {
    ASSERT_NE(OpenClipboard(nullptr), FALSE);
    EmptyClipboard();
    CloseClipboard();
    ASSERT_TRUE(platform::copy_text("0x06"));
    ASSERT_TRUE(platform::copy_text("0x5B"));
    EXPECT_EQ(clipboard_text(), L"0x5B");
}

}  // namespace
}  // namespace kavelo::test
