// A black colour scheme: every caption, box and segment letter still reads,
// measured on the screen as the user sees it. The scheme is set here with
// SetSysColors (the window hears WM_SYSCOLORCHANGE), or, with
// KAVELO_TEST_DARK set, given by the prefix's HKCU\Control Panel\Colors
// before the program started (scripts/ci-windows.sh).
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <vector>

#include "input.h"
#include "system_palette.h"
#include "window_fixture.h"
#include "xp_look.h"

namespace kavelo::test {
namespace {

// What the ci writes into the registry too: white on black, a cyan highlight.
constexpr std::array<int, 7> kElements{COLOR_WINDOW,  COLOR_WINDOWTEXT, COLOR_BTNFACE,
                                       COLOR_BTNTEXT, COLOR_HIGHLIGHT,  COLOR_HIGHLIGHTTEXT,
                                       COLOR_GRAYTEXT};
constexpr std::array<COLORREF, 7> kBlackScheme{RGB(0, 0, 0),       RGB(255, 255, 255), RGB(0, 0, 0),
                                               RGB(255, 255, 255), RGB(26, 235, 255),  RGB(0, 0, 0),
                                               RGB(63, 242, 63)};

Rgb rgb(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// A control's client area as the screen shows it.
std::vector<Rgb> pixels_of(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    HDC dc = GetDC(control);
    std::vector<Rgb> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) pixels.push_back(rgb(GetPixel(dc, x, y)));
    ReleaseDC(control, dc);
    return pixels;
}

struct Legibility {
    double contrast = 1;  // of the ink that stands out most, on the background
    int ink = 0;          // pixels that read on the background
};

// The background is the colour most pixels have; the text's strokes are the
// pixels that differ from it most.
Legibility legibility(const std::vector<Rgb>& pixels) {
    std::map<std::uint32_t, int> counts;
    const auto key = [](Rgb c) { return (c.r << 16U) | (c.g << 8U) | c.b; };
    for (const Rgb c : pixels) ++counts[key(c)];
    std::uint32_t most = 0;
    int most_count = 0;
    for (const auto& [k, n] : counts)
        if (n > most_count) most = k, most_count = n;
    const Rgb background{static_cast<std::uint8_t>(most >> 16U),
                         static_cast<std::uint8_t>((most >> 8U) & 0xFFU),
                         static_cast<std::uint8_t>(most & 0xFFU)};
    Legibility seen;
    for (const Rgb c : pixels) {
        const double contrast = contrast_ratio(c, background);
        if (contrast > seen.contrast) seen.contrast = contrast;
        if (contrast >= kReadableContrast) ++seen.ink;
    }
    return seen;
}

class DarkScheme : public WindowTest {
  protected:
    void SetUp() override {
        given_ = std::getenv("KAVELO_TEST_DARK") != nullptr;
        if (!given_) {
            for (std::size_t i = 0; i < kElements.size(); ++i)
                before_[i] = GetSysColor(kElements[i]);
            ASSERT_TRUE(SetSysColors(static_cast<int>(kElements.size()), kElements.data(),
                                     kBlackScheme.data()));
        }
        WindowTest::SetUp();
        pump(100);
    }
    void TearDown() override {
        set_xp_look(0);
        WindowTest::TearDown();
        if (!given_)
            SetSysColors(static_cast<int>(kElements.size()), kElements.data(), before_.data());
        pump(50);
    }

  private:
    bool given_ = false;
    std::array<COLORREF, 7> before_{};
};

TEST_F(DarkScheme, EveryCaptionBoxAndSegmentLetterReads) {
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0)) << "the scheme is not the black one";
    // Captions on the face, the letters on the segments' board, the texts the
    // XP look draws (buttons, the list's field) and the boxes' texts.
    const char* const names[] = {"标签1",     "标签2",     "标签3",      "标签4",
                                 "标签5",     "标签6",     "透明标签1",  "透明标签5",
                                 "透明标签8", "按钮_确认", "按钮_修改",  "按钮_生成断码表",
                                 "组合框1",   "编辑框1",   "编辑框_常用"};
    for (const int look : {0, 1}) {
        SCOPED_TRACE(look != 0 ? "XP look" : "plain");
        if (look != 0) {
            ASSERT_TRUE(set_xp_look(look));
        }
        // Away from the controls that show the focus.
        focus(hwnd("编辑框_共阴"));
        pump(50);
        for (const char* name : names) {
            SCOPED_TRACE(name);
            const Legibility seen = legibility(pixels_of(hwnd(name)));
            std::cout << (look != 0 ? "xp    " : "plain ") << name << " contrast " << seen.contrast
                      << ":1\n";
            EXPECT_GE(seen.contrast, kReadableContrast);
            EXPECT_GE(seen.ink, 10) << "the text is drawn";
        }
    }
}

}  // namespace
}  // namespace kavelo::test
