// The window at the screen's DPI: everything the user sees scaled by
// dpi / 96, everything the program reads in the description's 96-DPI pixels.
// Run under Wine with each LogPixels setting (scripts/ci-windows.sh); at 96
// DPI the scale is 1 and the tests read the description's own values.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "expectations.h"
#include "expected_controls.h"
#include "input.h"
#include "message_params.h"
#include "segment_images.h"
#include "widgets/list_combo_box.h"
#include "win32_window.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

// The font a control draws with.
HFONT font_of(HWND control) { return from_param<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)); }

std::wstring window_text(HWND control) {
    std::wstring text(64, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), 64)));
    return text;
}

// The DPI the system gives the screen (LogPixels under Wine).
int screen_dpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

class ScaledWindow : public WindowTest {
  protected:
    // A length of the description on this screen, rounded to the nearest pixel.
    [[nodiscard]] int at_scale(int length) const {
        return static_cast<int>(std::lround(length * scale));
    }
    [[nodiscard]] POINT at_scale(POINT p) const { return {at_scale(p.x), at_scale(p.y)}; }
    [[nodiscard]] Geometry read_geometry(const char* name) const {
        const auto index = window->index_of(gbk(name));
        EXPECT_TRUE(index.has_value()) << name;
        return index ? window->native().geometry(*index) : Geometry{};
    }

    const double scale = screen_dpi() / 96.0;
};

RECT in_parent(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST(Manifest, TheProgramScalesItselfToEachMonitorsDpi) {
    // resources/kavelo.rc embeds the manifest in the tests as in kavelo.exe.
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST_F(ScaledWindow, ClientAreaAndEveryControlScaledWhileTheirGeometryReadsAsDescribed) {
    RECT client{};
    GetClientRect(top(), &client);
    EXPECT_EQ(client.right, at_scale(719));
    EXPECT_EQ(client.bottom, at_scale(363));
    for (const ExpectedControl& e : kExpectedControls) {
        SCOPED_TRACE(e.name);
        const RECT r = in_parent(hwnd(e.name));
        // Each edge scaled, so that controls that meet at 96 DPI still meet.
        EXPECT_EQ(r.left, at_scale(e.left));
        EXPECT_EQ(r.top, at_scale(e.top));
        EXPECT_EQ(r.right, at_scale(e.left + e.width));
        EXPECT_EQ(r.bottom, at_scale(e.top + e.height));  // the combo box's field too
        const Geometry g = read_geometry(e.name);
        EXPECT_EQ(std::tie(g.left, g.top, g.width, g.height),
                  std::tie(e.left, e.top, e.width, e.height));
    }
    // The window's own size reads as at 96 DPI: the outer size around 719 x 363.
    const Geometry w = read_geometry("窗口1");
    RECT frame{0, 0, 719, 363};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(top(), GWL_STYLE)), FALSE,
                             0, 96);
    EXPECT_EQ(w.width, frame.right - frame.left);
    EXPECT_EQ(w.height, frame.bottom - frame.top);
}

TEST_F(ScaledWindow, FontsAtTheScaledCharacterHeight) {
    const auto description = main_window_description();
    ASSERT_TRUE(description);
    HDC dc = GetDC(top());
    for (const ExpectedFont& f : kExpectedFonts) {
        SCOPED_TRACE(f.name);
        auto* font = font_of(hwnd(f.name));
        ASSERT_NE(font, nullptr);
        LOGFONTW logfont{};
        ASSERT_NE(GetObjectW(font, sizeof logfont, &logfont), 0);
        const Record* r = description->find(gbk(f.name));
        ASSERT_NE(r, nullptr);
        // The height the font scales to: the description's, or that of the
        // system's default GUI font, which the system makes for its own DPI.
        LOGFONTW stock{};
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
        const int scaled_height =
            r->font ? at_scale(f.pixel_height) : static_cast<int>(std::abs(stock.lfHeight));
        const int height_96 =
            r->font ? f.pixel_height : static_cast<int>(std::lround(scaled_height / scale));
        if (!r->font) {
            EXPECT_EQ(std::wstring(logfont.lfFaceName), std::wstring(stock.lfFaceName));
            EXPECT_EQ(logfont.lfHeight < 0, stock.lfHeight < 0);
        }
        // A label's or the output box's font may be less, down to its 96-DPI
        // height, where its glyphs, which grow in whole pixels, would not fit
        // the scaled control otherwise.
        const bool fitted = r->kind == ControlKind::label || r->kind == ControlKind::trans_label ||
                            (r->kind == ControlKind::edit_box && r->multi_line);
        const int height = static_cast<int>(std::abs(logfont.lfHeight));
        EXPECT_LE(height, scaled_height);
        EXPECT_GE(height, fitted ? height_96 : scaled_height);
        auto* before = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, -logfont.lfHeight, 1);
        SelectObject(dc, before);
    }
    ReleaseDC(top(), dc);
}

// Pixels of `area` of `dc` dark in every channel: black ink, not the red of a segment.
int ink_in(HDC dc, const RECT& area) {
    int ink = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            if (GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128) ++ink;
        }
    }
    return ink;
}

// The ink of `text` in `font` on `background`, with room all round: what the
// whole text shows.
int ink_of(HFONT font, const std::wstring& text, COLORREF background) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    const RECT all{0, 0, 2000, 200};
    HBITMAP bitmap = CreateCompatibleBitmap(screen, all.right, all.bottom);
    auto* old_bitmap = SelectObject(dc, bitmap);
    auto* old_font = SelectObject(dc, font);
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutW(dc, 8, 8, text.c_str(), static_cast<int>(text.size()));
    const int ink = ink_in(dc, all);
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return ink;
}

TEST_F(ScaledWindow, TextsAreWhole) {
    // The labels show all the ink of their text: nothing is cut off.
    for (const char* name : {"标签1", "标签2", "标签3", "标签4", "标签5", "标签6", "透明标签1",
                             "透明标签5", "透明标签7", "透明标签8"}) {
        SCOPED_TRACE(name);
        HWND w = hwnd(name);
        const std::wstring text = window_text(w);
        RECT client{};
        GetClientRect(w, &client);
        HDC dc = GetDC(w);
        const int shown = ink_in(dc, client);
        const COLORREF background = GetPixel(dc, 0, 0);  // no text reaches the corner
        ReleaseDC(w, dc);
        const int whole = ink_of(font_of(w), text, background);
        EXPECT_GT(whole, 0);
        EXPECT_NEAR(shown, whole, whole / 50.0 + 1);  // 2 %: the edges of anti-aliased glyphs
    }
    // The buttons' captions fit inside their frames; the pin boxes, the code
    // boxes and the list's field are a whole line tall.
    for (const char* name :
         {"按钮_确认", "按钮_修改", "按钮_生成断码表", "编辑框1", "编辑框_共阴", "组合框1"}) {
        SCOPED_TRACE(name);
        HWND w = hwnd(name);
        const std::wstring text = window_text(w);
        RECT client{};
        GetClientRect(w, &client);
        HDC dc = GetDC(w);
        auto* before = SelectObject(dc, font_of(w));
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, before);
        ReleaseDC(w, dc);
        EXPECT_LE(extent.cx, client.right);
        EXPECT_LE(metrics.tmHeight - metrics.tmInternalLeading, client.bottom);
    }
}

// The number of lines the output box shows its text on.
int shown_lines(HWND box) { return static_cast<int>(SendMessageW(box, EM_GETLINECOUNT, 0, 0)); }

TEST_F(ScaledWindow, TheOutputBoxBreaksNoLineOfItsTexts) {
    // Each of the six lines stands on one line of the box, as at 96 DPI, so
    // that the column labels stand over their entries.
    HWND box = hwnd("编辑框_常用");
    EXPECT_EQ(shown_lines(box), 6) << "the text at start";
    // The code table with the longest entries (the reversed wiring), worked
    // out from the reference codes.
    const std::string generated = storm::code_table_text({"7", "6", "5", "4", "3", "2", "1", "0"});
    window->set_text(gbk("编辑框_常用"), gbk(generated));
    pump(10);
    EXPECT_EQ(shown_lines(box), 6) << "a generated table";
}

TEST_F(ScaledWindow, ADrawnSegmentPixelTogglesAWhiteOneDoesNot) {
    HWND a = hwnd("图形按钮1");
    // Segment a (70 x 13): its middle is lit, its top-left corner white.
    click(on_screen(a, at_scale(POINT{35, 6})));
    EXPECT_EQ(raised, (std::vector<Raised>{{"toggle_segment", gbk("图形按钮1")}}));
    raised.clear();
    click(on_screen(a, at_scale(POINT{0, 0})));
    // The dot's corner, and the point between a and f that is white in both.
    click(on_screen(hwnd("图形按钮8"), at_scale(POINT{0, 0})));
    EXPECT_TRUE(raised.empty());
    // What the program reads is the 96-DPI picture, byte for byte.
    const Picture lit = window->picture(gbk("图形按钮6"));
    const auto expected = segment_image(SegmentShape::vbar, true);
    EXPECT_TRUE(std::equal(lit.begin(), lit.end(), expected.begin(), expected.end()));
}

TEST_F(ScaledWindow, SegmentsAreDrawnNotStretched) {
    if (screen_dpi() == 96) GTEST_SKIP() << "at 96 DPI the picture's own pixels are shown";
    // Down the middle of segment a: the outline along the top, the fill, the
    // outline along the bottom, each a solid colour. A stretched picture
    // would show the blends of neighbouring pixels where they meet.
    HWND a = hwnd("图形按钮1");
    RECT client{};
    GetClientRect(a, &client);
    HDC dc = GetDC(a);
    std::set<COLORREF> colours;
    for (int y = 0; y < client.bottom; ++y) colours.insert(GetPixel(dc, client.right / 2, y));
    ReleaseDC(a, dc);
    EXPECT_LE(colours.size(), 3U);
    EXPECT_EQ(colours.count(RGB(255, 6, 6)), 1U) << "the lit fill";
}

TEST_F(ScaledWindow, ADpiChangeRescalesEverything) {
    // As when the window is dragged to a screen of another DPI: the system
    // suggests the new frame, and the window scales itself to the new DPI.
    const int dpi = screen_dpi() == 96 ? 144 : 96;
    const double to = dpi / 96.0;
    RECT frame{0, 0, static_cast<int>(std::lround(719 * to)),
               static_cast<int>(std::lround(363 * to))};
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(top(), GWL_STYLE));
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, static_cast<UINT>(dpi));
    OffsetRect(&frame, 10 - frame.left, 10 - frame.top);
    SendMessageW(top(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    pump(50);
    RECT client{};
    GetClientRect(top(), &client);
    EXPECT_EQ(client.right, std::lround(719 * to));
    EXPECT_EQ(client.bottom, std::lround(363 * to));
    for (const char* name : {"按钮_确认", "编辑框_常用", "图形按钮1", "组合框1"}) {
        SCOPED_TRACE(name);
        const ExpectedControl* e = nullptr;
        for (const ExpectedControl& c : kExpectedControls)
            if (std::string(c.name) == name) e = &c;
        ASSERT_NE(e, nullptr);
        const RECT r = in_parent(hwnd(name));
        EXPECT_EQ(r.left, std::lround(e->left * to));
        EXPECT_EQ(r.right, std::lround((e->left + e->width) * to));
        EXPECT_EQ(r.bottom, std::lround((e->top + e->height) * to));
        const Geometry g = read_geometry(name);
        EXPECT_EQ(std::tie(g.left, g.top, g.width, g.height),
                  std::tie(e->left, e->top, e->width, e->height));
    }
    LOGFONTW logfont{};
    GetObjectW(font_of(hwnd("标签4")), sizeof logfont, &logfont);
    EXPECT_EQ(logfont.lfHeight, -std::lround(14 * to));
    // The segment's click shape follows: its middle toggles, its corner does not.
    click(on_screen(hwnd("图形按钮1"), {static_cast<int>(35 * to), static_cast<int>(6 * to)}));
    click(on_screen(hwnd("图形按钮1"), {0, 0}));
    EXPECT_EQ(raised, (std::vector<Raised>{{"toggle_segment", gbk("图形按钮1")}}));
}

TEST_F(ScaledWindow, TheOpenListShowsWholeRows) {
    if (screen_dpi() == 96) GTEST_SKIP() << "at 96 DPI the list is the description's own";
    HWND combo = hwnd("组合框1");
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    HWND list = combo_list_of(combo);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pump_until([list] { return IsWindowVisible(list) != FALSE; }));
    RECT inside{};
    GetClientRect(list, &inside);
    const auto row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    ASSERT_GT(row, 0);
    // No row cut off at the bottom, and the list as tall as the description
    // lets it be, less than a row short of it.
    EXPECT_EQ(inside.bottom % row, 0) << inside.bottom << " pixels of " << row << "-pixel rows";
    RECT field{};
    GetWindowRect(combo, &field);
    const int room = at_scale(24 + 160) - at_scale(24) - (field.bottom - field.top);
    EXPECT_GT(inside.bottom + row, room - 2) << "room for " << room;
}

}  // namespace
}  // namespace kavelo::test
