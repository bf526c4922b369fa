// What one label of Chinese text in "宋体" adds to the minimal Win32 window:
// the font lookup and the loading of a CJK font.
#include "win32_bench_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*command_line*/, int show) {
    HWND window = kavelo::bench::make_bench_window(instance, L"CjkLabelWindow");
    LOGFONTW font{};
    font.lfHeight = -12;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    lstrcpyW(font.lfFaceName, L"\u5b8b\u4f53");  // 宋体
    HWND label =
        CreateWindowExW(0, L"STATIC", L"\u5171\u9634\u6bb5\u7801\uff1a", WS_CHILD | WS_VISIBLE, 10,
                        10, 200, 24, window, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(CreateFontIndirectW(&font)), FALSE);
    return kavelo::bench::show_and_run(window, show);
}
