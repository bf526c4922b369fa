// What the window takes from the system: the button-face colour as the
// background of the window and of the controls that leave theirs to the
// system, and the default GUI font for the controls that give no font.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "input.h"
#include "message_params.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

// The font a control draws with.
HFONT font_of(HWND control) { return from_param<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)); }

// The face colour the test expects: KAVELO_TEST_FACE ("R G B", what the CI
// wrote into the prefix's HKCU\Control Panel\Colors ButtonFace), else the
// system's.
COLORREF expected_face() {
    const char* given = std::getenv("KAVELO_TEST_FACE");
    int r = 0;
    int g = 0;
    int b = 0;
    if (given != nullptr && std::sscanf(given, "%d %d %d", &r, &g, &b) == 3) return RGB(r, g, b);
    return GetSysColor(COLOR_BTNFACE);
}

using SystemLook = WindowTest;

// Points of the window's client area where only the face colour shows: between
// the controls, inside a label beside its text, inside a group box's frame.
std::vector<COLORREF> face_pixels(HWND top, HWND label, HWND group) {
    RECT client{};
    GetClientRect(top, &client);
    RECT group_client{};
    GetClientRect(group, &group_client);
    RECT label_client{};
    GetClientRect(label, &label_client);
    std::vector<COLORREF> pixels;
    const auto take = [&pixels](HWND w, int x, int y) {
        HDC dc = GetDC(w);
        pixels.push_back(GetPixel(dc, x, y));
        ReleaseDC(w, dc);
    };
    // The right end of the window's client area, right of the list.
    take(top, client.right - 2, client.bottom / 3);
    take(label, label_client.right - 1, 1);
    take(group, group_client.right / 2, group_client.bottom / 2);
    return pixels;
}

TEST_F(SystemLook, TheFaceIsTheSystemsButtonFaceAndFollowsItsChanges) {
    pump(50);
    for (const COLORREF c : face_pixels(top(), hwnd("标签1"), hwnd("分组框3")))
        EXPECT_EQ(c, expected_face()) << std::hex << c;

    // Another colour scheme while the program runs (WM_SYSCOLORCHANGE).
    const COLORREF before = GetSysColor(COLOR_BTNFACE);
    const std::array<int, 1> which{COLOR_BTNFACE};
    const std::array<COLORREF, 1> changed{RGB(10, 200, 30)};
    ASSERT_TRUE(SetSysColors(1, which.data(), changed.data()));
    pump(100);
    const auto after = face_pixels(top(), hwnd("标签1"), hwnd("分组框3"));
    const std::array<COLORREF, 1> restored{before};
    SetSysColors(1, which.data(), restored.data());
    pump(50);
    for (const COLORREF c : after) EXPECT_EQ(c, changed[0]) << std::hex << c;
}

TEST_F(SystemLook, ControlsWithoutAFontOfTheirOwnUseTheDefaultGuiFont) {
    const auto* stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const char* name : {"标签1", "编辑框_常用", "按钮_生成断码表", "分组框1"})
        EXPECT_EQ(font_of(hwnd(name)), stock) << name;
}

// The glyphs of `text` as drawn in `font`, one byte per pixel, ink or not.
std::vector<bool> glyphs(HFONT font, const std::wstring& text) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    constexpr int kWidth = 200;
    constexpr int kHeight = 40;
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    auto* old_bitmap = SelectObject(dc, bitmap);
    auto* old_font = SelectObject(dc, font);
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    std::vector<bool> ink;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ink.push_back(GetPixel(dc, x, y) != RGB(255, 255, 255));
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return ink;
}

TEST_F(SystemLook, OnAChineseWindowsTheDefaultGuiFontIsSongti) {
    if (GetACP() != 936) GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", not 936";
    auto* font = font_of(hwnd("标签1"));
    LOGFONTW logfont{};
    ASSERT_NE(GetObjectW(font, sizeof logfont, &logfont), 0);
    EXPECT_EQ(logfont.lfCharSet, GB2312_CHARSET);
    // 9 points: 12 pixels at 96 DPI.
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(logfont.lfHeight, -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72));
    ReleaseDC(nullptr, screen);
    // It draws what "宋体" of that height draws.
    LOGFONTW songti{};
    songti.lfHeight = logfont.lfHeight;
    songti.lfWeight = FW_NORMAL;
    songti.lfCharSet = GB2312_CHARSET;
    std::wstring(L"\u5b8b\u4f53").copy(songti.lfFaceName, LF_FACESIZE - 1);
    HFONT reference = CreateFontIndirectW(&songti);
    const std::wstring text = L"\u663e\u793a\u5b57\u7b26\uff1a 8";  // 显示字符： 8
    const auto drawn = glyphs(font, text);
    EXPECT_EQ(drawn, glyphs(reference, text));
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), true), 0);
    DeleteObject(reference);
}

}  // namespace
}  // namespace kavelo::test
