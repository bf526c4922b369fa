/*
 * Checks the built Win32 main window against tables of expected controls and fonts, mostly by
 * asking Windows itself through messages, style bits and screen pixels. The small helpers turn a
 * handle into a class name, a style, a text or a rectangle in its parent, and the tests apply them
 * to handles looked up by control name. Expected texts are written in UTF-8 and converted to GBK
 * or UTF-16 to match the side they are compared with. The focus test pumps messages before it
 * reads pixels. The last test builds from an altered description and expects a refusal.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "expected_controls.h"
#include "input.h"
#include "segment_images.h"
#include "win32_window.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

std::wstring class_of(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

LONG_PTR style_of(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_STYLE); }

// Goes by way of GBK, so an expected text passes through the same encoding as the window's names
// and texts before it is compared as UTF-16.
std::wstring wide(const char* utf8) { return from_gbk(gbk(utf8)); }

// The class and the style bits that make a control of each kind.
void expect_kind(HWND w, ControlKind kind) {
    const std::wstring c = class_of(w);
    const LONG_PTR s = style_of(w);
    switch (kind) {
        case ControlKind::group_box:
            EXPECT_EQ(c, L"Button");
            // Button types are numbers in the low bits, not separate flags: BS_GROUPBOX is 7,
            // which contains the bits of several other types. The type has to be masked out and
            // compared whole.
            EXPECT_EQ(s & BS_TYPEMASK, BS_GROUPBOX);
            break;
        case ControlKind::label:
            EXPECT_EQ(c, L"Static");
            EXPECT_NE(s & SS_CENTERIMAGE, 0);  // one line, vertically centred
            break;
        case ControlKind::trans_label:
            EXPECT_EQ(c, L"KaveloTransparentLabel");
            break;
        case ControlKind::edit_box:
            EXPECT_EQ(c, L"Edit");
            EXPECT_NE(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
            EXPECT_EQ(s & ES_READONLY, 0);
            EXPECT_EQ(s & ES_PASSWORD, 0);
            break;
        case ControlKind::button:
            EXPECT_EQ(c, L"Button");
            EXPECT_EQ(s & BS_TYPEMASK, BS_PUSHBUTTON);  // never the default button
            break;
        case ControlKind::picture_button:
            EXPECT_EQ(c, L"KaveloPictureButton");
            break;
        case ControlKind::combo_box:
            EXPECT_EQ(c, L"ComboBox");
            // The low two bits hold the combo box type: 1 simple, 2 drop-down, 3 drop-down list.
            // Testing for a nonzero result would accept all three.
            EXPECT_EQ(s & 3, CBS_DROPDOWNLIST);
            break;
        case ControlKind::shape_box:
            EXPECT_EQ(c, L"KaveloShapeBox");
            break;
        case ControlKind::window:
            break;
    }
}

std::wstring window_text(HWND hwnd) {
    // The extra character is room for the terminator, which GetWindowTextW writes but does not
    // count. For "abc" the buffer is 4 long and the resize cuts it back to 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT in_parent(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    // A count of 2 makes the call treat the RECT as two points, its top left and bottom right
    // corners, and move both from screen to parent client coordinates. Width and height can then
    // still be taken as differences.
    MapWindowPoints(HWND_DESKTOP, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

using BuiltWindow = WindowTest;

TEST_F(BuiltWindow, EveryControlAsDescribed) {
    for (const ExpectedControl& e : kExpectedControls) {
        SCOPED_TRACE(e.name);
        HWND w = hwnd(e.name);
        // An assertion rather than an expectation: the checks below mean nothing without a handle,
        // so a missing control ends the whole test here.
        ASSERT_NE(w, nullptr);
        expect_kind(w, e.kind);
        EXPECT_EQ(GetParent(w), hwnd(e.parent));
        const RECT r = in_parent(w);
        EXPECT_EQ(r.left, e.left);
        EXPECT_EQ(r.top, e.top);
        EXPECT_EQ(r.right - r.left, e.width);
        EXPECT_EQ(r.bottom - r.top, e.height);  // the combo box's field too
        // Reads the control's own style bit, because IsWindowVisible also depends on the
        // visibility of every ancestor.
        EXPECT_EQ((style_of(w) & WS_VISIBLE) != 0, (e.flags & V) != 0);
        EXPECT_EQ(IsWindowEnabled(w) != FALSE, (e.flags & D) == 0);
        if (e.kind == ControlKind::edit_box || e.kind == ControlKind::button ||
            e.kind == ControlKind::combo_box) {
            EXPECT_EQ((style_of(w) & WS_TABSTOP) != 0, (e.flags & F) != 0);
        }
        if (e.kind == ControlKind::combo_box) {
            const LRESULT i = SendMessageW(w, CB_GETCURSEL, 0, 0);
            // CB_GETLBTEXT is given no buffer size, so these 16 characters must hold the longest
            // item. It returns the length without the terminator, which the resize uses to trim
            // the rest.
            std::wstring item(16, L'\0');
            item.resize(static_cast<std::size_t>(
                SendMessageW(w, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
            EXPECT_EQ(item, wide(e.text));
        } else if (e.kind != ControlKind::picture_button && e.kind != ControlKind::shape_box &&
                   e.text != nullptr) {
            EXPECT_EQ(to_gbk(window_text(w)), gbk(e.text));
        }
    }
}

TEST_F(BuiltWindow, FontsByNameAndCharacterHeight) {
    const auto description = main_window_description();
    ASSERT_TRUE(description);
    HDC dc = GetDC(top());
    for (const ExpectedFont& f : kExpectedFonts) {
        SCOPED_TRACE(f.name);
        // WM_GETFONT hands out the handle the control is using, not a copy, so the test must not
        // delete it.
        auto* font = reinterpret_cast<HFONT>(SendMessageW(hwnd(f.name), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        // No font of its own: the system's default GUI font (system_look_test.cpp).
        if (const Record* r = description->find(gbk(f.name)); r != nullptr && !r->font) continue;
        LOGFONTW logfont{};
        ASSERT_NE(GetObjectW(font, sizeof logfont, &logfont), 0);
        EXPECT_EQ(std::wstring(logfont.lfFaceName), wide(f.face));
        // A negative lfHeight asks for a character height, a positive one for a cell height that
        // includes the internal leading. A pixel height of 12 is therefore stored as -12.
        EXPECT_EQ(logfont.lfHeight, -f.pixel_height);  // the character height
        EXPECT_EQ(logfont.lfWeight, FW_NORMAL);
        EXPECT_EQ(logfont.lfCharSet, GB2312_CHARSET);
        EXPECT_FALSE(logfont.lfItalic);
        // The font drawn has that character height (Wine rounds some a pixel down).
        auto* before = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        // Taking the internal leading off the cell height gives the character height: a cell of 15
        // with a leading of 3 gives 12.
        EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, f.pixel_height, 1);
        EXPECT_EQ(metrics.tmCharSet, GB2312_CHARSET);
        // Puts the previous font back, so the device context no longer holds a control's font when
        // it is released.
        SelectObject(dc, before);
    }
    ReleaseDC(top(), dc);
}

TEST_F(BuiltWindow, WindowFrameCaptionIconAndPlace) {
    HWND w = top();
    EXPECT_EQ(to_gbk(window_text(w)), gbk("Kavelo v1.0   Kavelo 开发组"));
    RECT client{};
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 719);
    EXPECT_EQ(client.bottom, 363);
    const LONG_PTR style = style_of(w);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the result is compared with the whole
    // mask; a window with a border alone would pass a test for nonzero.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(style & WS_SYSMENU, 0);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CHILD | WS_POPUP), 0);
    EXPECT_EQ(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(GetWindow(w, GW_OWNER), nullptr);
    // The system menu moves and closes the window.
    HMENU menu = GetSystemMenu(w, FALSE);
    // GetMenuState returns all bits set for an item that does not exist, so a missing command
    // fails this check just as a greyed one does.
    EXPECT_EQ(GetMenuState(menu, SC_MOVE, MF_BYCOMMAND) & MF_GRAYED, 0U);
    EXPECT_EQ(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0U);
    // The program icon, large and small.
    for (const auto& [which, metric] :
         {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
        auto* icon = reinterpret_cast<HICON>(SendMessageW(w, WM_GETICON, which, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(metric));
        // GetIconInfo creates new bitmaps that the caller must delete; the icon itself stays with
        // the window.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    // The outer frame of the description's 725 x 395 centred in the primary
    // screen's work area.
    RECT frame{};
    GetWindowRect(w, &frame);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    // Integer division drops the half pixel: in a work area of 1920 x 1040 at the origin, left is
    // 1195 / 2 = 597 and top is 645 / 2 = 322.
    EXPECT_EQ(frame.left, work.left + (work.right - work.left - 725) / 2);
    EXPECT_EQ(frame.top, work.top + (work.bottom - work.top - 395) / 2);
}

// Its text at start is a row of tests/contract/native_window.tsv.
TEST_F(BuiltWindow, OutputBoxWrapsAtItsEdgeWithoutScrollBars) {
    HWND box = hwnd("编辑框_常用");
    const LONG_PTR style = style_of(box);
    EXPECT_EQ(style & (ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN),
              ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN);
    EXPECT_EQ(SendMessageW(box, EM_GETLINECOUNT, 0, 0), 6);
    // Lines wrap at the right edge; no scroll bars.
    EXPECT_EQ(style & (ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL), 0);
    // The 300 characters contain no line break, so a line count above 1 can only come from
    // wrapping.
    window->set_text(gbk("编辑框_常用"), Text(300, 'x'));
    EXPECT_GT(SendMessageW(box, EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(BuiltWindow, EditBoxesStartWithCaretAtZeroAndNothingSelected) {
    for (const char* name : {"编辑框1", "编辑框8", "编辑框_共阴", "编辑框_共阳2", "编辑框_常用"}) {
        // Both start at 1 so that a message that fills in nothing cannot pass for a caret at zero.
        DWORD start = 1;
        DWORD end = 1;
        SendMessageW(hwnd(name), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0U) << name;
        EXPECT_EQ(end, 0U) << name;
        // The selection is hidden while the box lacks the focus.
        EXPECT_EQ(style_of(hwnd(name)) & ES_NOHIDESEL, 0) << name;
    }
    EXPECT_EQ(style_of(hwnd("编辑框1")) & (ES_CENTER | ES_RIGHT), ES_CENTER);
    // The limit holds for what the user types or pastes; text set by the program is not cut by it.
    EXPECT_EQ(SendMessageW(hwnd("编辑框1"), EM_GETLIMITTEXT, 0, 0), 1);
    // ES_LEFT is 0 and has no bit of its own, so left alignment shows as the absence of both other
    // bits.
    EXPECT_EQ(style_of(hwnd("编辑框_共阴")) & (ES_CENTER | ES_RIGHT), ES_LEFT);
}

TEST_F(BuiltWindow, ComboBoxIsADropDownListOnItem8) {
    HWND combo = hwnd("组合框1");
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 16);
    const wchar_t* items[] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7",
                              L"8", L"9", L"A", L"b", L"c", L"d", L"E", L"F"};
    for (int i = 0; i < 16; ++i) {
        wchar_t item[8] = {};
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        EXPECT_STREQ(item, items[i]);
    }
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 8);
    // List rows one pixel taller than the system makes them for the font.
    HWND plain = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 72, 160,
                                 top(), nullptr, GetModuleHandleW(nullptr), nullptr);
    // With the same font in both lists, the one pixel of difference must come from the window's
    // own setting. A wParam of 0 in CB_GETITEMHEIGHT asks for the list rows; -1 would ask for the
    // closed field.
    SendMessageW(plain, WM_SETFONT, SendMessageW(combo, WM_GETFONT, 0, 0), FALSE);
    EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0),
              SendMessageW(plain, CB_GETITEMHEIGHT, 0, 0) + 1);
    DestroyWindow(plain);
}

TEST_F(BuiltWindow, LookupByTagFindsPinBoxesDespiteTheirOrder) {
    for (int n = 1; n <= 8; ++n) {
        const ControlRef ref = window->find_by_tag(n);
        EXPECT_EQ(ref.name, gbk("编辑框") + std::to_string(n));
        EXPECT_EQ(ref.kind, ControlKind::edit_box);
        // The name found by tag must also lead to the same native handle, so tag 3 has to end at
        // the very window of 编辑框3.
        EXPECT_EQ(win32_control(*window, ref.name), hwnd(("编辑框" + std::to_string(n)).c_str()));
    }
}

// The dotted mark one pixel round the focused segment, in the box (segment
// a at 56, 40): dots from its corner on, gone once the focus moves on.
TEST_F(BuiltWindow, FocusedSegmentHasTheDottedMark) {
    HWND shape = hwnd("外形框1");
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    const auto at = [shape](int x, int y) {
        HDC dc = GetDC(shape);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(shape, dc);
        return c;
    };
    focus(hwnd("图形按钮1"));
    // Lets the pending paint messages run; without this the pixels could still be those from
    // before the focus moved.
    pump();
    // One pixel up and left of (56, 40) is (55, 39), the corner of the mark. Every second pixel is
    // a dot, so x = 55 and 57 are black and 56 stays white.
    EXPECT_EQ(at(55, 39), black);
    EXPECT_EQ(at(56, 39), white);
    EXPECT_EQ(at(57, 39), black);
    focus(hwnd("图形按钮2"));
    pump();
    EXPECT_EQ(at(55, 39), white);
    EXPECT_EQ(at(57, 39), white);
}

TEST_F(BuiltWindow, ShapeBoxIsWhiteWithAGreyOutlineAndLabelsDrawOnlyText) {
    HWND shape = hwnd("外形框1");
    HDC dc = GetDC(shape);
    const COLORREF grey = RGB(192, 192, 192);
    const COLORREF white = RGB(255, 255, 255);
    EXPECT_EQ(GetPixel(dc, 0, 0), grey);
    // Coordinates count from 0, so this is the bottom right corner of a box 184 wide and 248 high.
    // The white at (182, 246) shows that the outline is one pixel thick.
    EXPECT_EQ(GetPixel(dc, 183, 247), grey);
    EXPECT_EQ(GetPixel(dc, 92, 0), grey);
    EXPECT_EQ(GetPixel(dc, 1, 1), white);
    EXPECT_EQ(GetPixel(dc, 182, 246), white);
    // The white of the shape box shows around the letter "a" (label at 86, 14).
    EXPECT_EQ(GetPixel(dc, 87, 15), white);
    // The lit fill of segment a (button at 56, 40).
    EXPECT_EQ(GetPixel(dc, 56 + 35, 40 + 6), RGB(255, 6, 6));
    ReleaseDC(shape, dc);
    // The mouse passes through the labels.
    const POINT on_label = on_screen(hwnd("透明标签1"), {2, 2});
    // WindowFromPoint takes screen coordinates and passes over a window that reports itself
    // transparent to hit tests, so the answer is the shape box beneath the label.
    EXPECT_EQ(WindowFromPoint(on_label), shape);
}

TEST(BuildWindow, UnknownPictureIsABuildFailure) {
    if (!have_display()) GTEST_SKIP() << "no display";
    std::string error;
    auto description = main_window_description(&error);
    ASSERT_TRUE(description);
    // Only this test's description is altered, and the name has to come back in the error text, so
    // that a failed build tells which picture it could not find.
    description->records.back().picture = "hbar_dim";
    EXPECT_EQ(Window::build(*description, {}, &error), nullptr);
    EXPECT_NE(error.find("hbar_dim"), std::string::npos);
}

}  // namespace
}  // namespace kavelo::test
