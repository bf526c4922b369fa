/*
 * Paints push buttons, group boxes, edit boxes, combo boxes and their lists from what each window
 * reports through messages and style bits. Painters that are handed a DC draw into it and leave
 * its lifetime to the caller; the two frame painters fetch a window DC themselves, because a
 * border lies outside the client area. Shapes go through a GdiCanvas wrapped around the DC, while
 * flat fills and text go to GDI directly, so the order of calls is the stacking order: background,
 * shape, then text. Layout comes from the xp functions as a PixelRect and is turned back into a
 * RECT for GDI. Nothing is remembered between calls.
 */
#include "xp_look/xp_controls.h"

#include <algorithm>
#include <string>

#include "dpi.h"
#include "look.h"
#include "xp_look/gdi_canvas.h"
#include "xp_look/xp_panels.h"
#include "xp_look/xp_parts.h"
#include "xp_look/xp_shapes.h"

namespace kavelo::xp_controls {
namespace {

// GetWindowTextW writes a terminator too, so the buffer is one character longer than the reported
// length, and the string is then cut to what was really copied: "OK" takes a buffer of 3 and comes
// back with size 2.
std::wstring text_of(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

// A control that was never given a font answers WM_GETFONT with null. The font belongs to the
// control or to the system's stock, so callers must not delete it.
HFONT font_of(HWND hwnd) {
    auto* font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Text in the control's font, leaving the DC as it was.
void draw_text(HDC dc, HWND control, const std::wstring& text, RECT area, COLORREF ink,
               UINT format) {
    // Saving the whole DC state also puts the previous font back, so the control's font does not
    // stay selected after the call.
    const int saved = SaveDC(dc);
    SelectObject(dc, font_of(control));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format | DT_NOCLIP);
    RestoreDC(dc, saved);
}

RECT client_of(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

RECT inset(const RECT& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

RECT rect_of(const xp::PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// True only when every bit of the mask is set, which matters for a style made of more than one
// bit.
bool has_style(HWND hwnd, LONG_PTR style) {
    return (GetWindowLongPtrW(hwnd, GWL_STYLE) & style) == style;
}

std::wstring combo_item(HWND combo, LRESULT index) {
    // CB_GETCURSEL answers -1 when nothing is selected; that index ends here as an empty string.
    if (index < 0) return {};
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
    return text;
}

// Works as combo_item does, but without a check on the index: for an index the list does not have,
// the length comes back as LB_ERR, which is negative, and the result is empty.
std::wstring list_item(HWND list, int index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
    return text;
}

}  // namespace

void paint_push_button(HWND button, HDC dc, const XpColours& c, bool hot) {
    const RECT r = client_of(button);
    // The face colour goes down first, so any pixel the panel leaves alone shows the face and not
    // old content. This also lets the button be painted on a fresh off-screen bitmap.
    fill_rect(dc, r, to_colorref(c.face));
    const bool enabled = IsWindowEnabled(button) != FALSE;
    const bool focused = GetFocus() == button;
    GdiCanvas canvas(dc);
    // The button type is a number in the low style bits, not a flag, so it is masked before it is
    // compared. A default button is ringed even while the focus is elsewhere.
    xp::button_panel(canvas, pixel_rect(r), c,
                     {.enabled = enabled,
                      .down = (SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0,
                      .hot = hot,
                      .ringed = focused || (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) ==
                                               BS_DEFPUSHBUTTON});
    const COLORREF ink = to_colorref(enabled ? c.text : c.disabled_text);
    draw_text(dc, button, text_of(button), r, ink, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The dots need real focus: a default button without it gets the ring but no dots.
    if (enabled && focused)
        xp::dotted_rect(canvas, pixel_rect(r).inset(xp::parts().focus_inset), c.text);
}

void paint_group_box(HWND box, HDC dc, const XpColours& c) {
    const RECT r = client_of(box);
    const std::wstring title = text_of(box);
    // Stays 0 without a title, so the frame then starts at the very top of the box. With a font 13
    // pixels high the frame starts 13 / 2 = 6 pixels down.
    int title_height = 0;
    SIZE extent{};
    if (!title.empty()) {
        // Measured in the same font draw_text selects later; with another font the opening would
        // not fit the words.
        const int saved = SaveDC(dc);
        SelectObject(dc, font_of(box));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        title_height = metrics.tmHeight;
        GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &extent);
        RestoreDC(dc, saved);
    }
    // The frame's top line runs through the middle of the caption.
    const RECT frame{r.left, r.top + title_height / 2, r.right, r.bottom};
    GdiCanvas canvas(dc);
    if (title.empty()) {
        xp::group_frame(canvas, pixel_rect(frame), c, std::nullopt);
        return;
    }
    const xp::PixelRect caption =
        xp::caption_label(pixel_rect(r), extent.cx, title_height, HAlign::left);
    const RECT label = rect_of(caption);
    // The caption interrupts the top line of the frame, on the face colour.
    const RECT opening = rect_of(xp::caption_opening(caption));
    xp::group_frame(canvas, pixel_rect(frame), c, pixel_rect(opening));
    // Comes after the frame and before the text: it clears what may be left of the line in the
    // opening, and would wipe out the caption if it ran last.
    fill_rect(dc, opening, to_colorref(c.face));
    const bool enabled = IsWindowEnabled(box) != FALSE;
    draw_text(dc, box, title, label, to_colorref(enabled ? c.text : c.disabled_text),
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void paint_edit_frame(HWND edit, const XpColours& c) {
    const LONG_PTR ex_style = GetWindowLongPtrW(edit, GWL_EXSTYLE);
    // The sunken edge is an extended style, while WS_BORDER is an ordinary one, hence the two
    // separate lookups.
    const bool edged = (ex_style & WS_EX_CLIENTEDGE) != 0;
    if (!edged && !has_style(edit, WS_BORDER)) return;
    RECT outer{};
    GetWindowRect(edit, &outer);
    // GetWindowRect gives screen coordinates, but a window DC has its origin at the window's own
    // top left corner, so only the size is kept.
    const RECT r{0, 0, outer.right - outer.left, outer.bottom - outer.top};
    HDC dc = GetWindowDC(edit);
    if (dc == nullptr) return;
    GdiCanvas canvas(dc);
    xp::square_frame(canvas, pixel_rect(r), c.border);
    // The rest of the sunken edge takes the colour of the field inside it.
    if (edged)
        xp::square_frame(canvas, pixel_rect(inset(r, 1)),
                         IsWindowEnabled(edit) != FALSE ? c.field : c.face);
    ReleaseDC(edit, dc);
}

void paint_disabled_edit(HWND edit, HDC dc, const XpColours& c) {
    const RECT area = client_of(edit);
    fill_rect(dc, area, to_colorref(c.face));
    const std::wstring text = text_of(edit);
    if (text.empty()) return;
    const int saved = SaveDC(dc);
    SelectObject(dc, font_of(edit));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, to_colorref(c.disabled_text));
    // Each line where the edit control itself places it.
    const bool multi = has_style(edit, ES_MULTILINE);
    // A single-line edit box is treated as one line starting at character 0, without asking for
    // line numbers.
    const LRESULT lines = multi ? SendMessageW(edit, EM_GETLINECOUNT, 0, 0) : 1;
    for (LRESULT line = 0; line < lines; ++line) {
        const LRESULT start =
            multi ? SendMessageW(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0) : 0;
        // A last line that is empty starts just past the text: "ab" followed by a line break has 4
        // characters, and its second line starts at 4, so there is nothing to draw.
        if (start < 0 || static_cast<std::size_t>(start) >= text.size()) continue;
        // EM_LINELENGTH takes the index of a character in the line, not the line's number, so it
        // is given start.
        const LRESULT length = SendMessageW(edit, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
        const LRESULT at = SendMessageW(edit, EM_POSFROMCHAR, static_cast<WPARAM>(start), 0);
        if (length <= 0 || at == -1) continue;
        // Keeps the run inside the copied string even if the control reports a longer line.
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(length),
                                                 text.size() - static_cast<std::size_t>(start));
        // The position is two signed 16-bit halves. Text scrolled out to the left or top has
        // negative coordinates, and the cast to short keeps them so: 0xFFF0 becomes -16, not
        // 65520.
        ExtTextOutW(dc, static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at)), ETO_CLIPPED,
                    &area, text.c_str() + start, static_cast<UINT>(count), nullptr);
    }
    RestoreDC(dc, saved);
}

void paint_combo(HWND combo, HDC dc, const XpColours& c, bool hot) {
    const RECT r = client_of(combo);
    const bool enabled = IsWindowEnabled(combo) != FALSE;
    // The same field colour is passed to the field and to the drop button, so that both agree on
    // what lies beneath the button.
    const Rgb field = enabled ? c.field : c.face;
    GdiCanvas canvas(dc);
    xp::combo_field(canvas, pixel_rect(r), c, enabled, field);

    // As the system scales its scroll bars with the window's DPI.
    const int drop_width = scaled(xp::parts().drop_width, window_dpi(combo));
    const RECT drop = rect_of(xp::combo_drop(pixel_rect(r), drop_width));
    const bool down = SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    xp::drop_button(canvas, pixel_rect(drop), c, {.enabled = enabled, .down = down, .hot = hot},
                    field);

    const RECT edit_field = rect_of(xp::combo_edit_field(pixel_rect(r), drop_width));
    // A focused drop-down list shows its selection highlighted, as on XP.
    const bool highlighted = enabled && !down && GetFocus() == combo;
    // Fills the whole edit field; the text padding is added only afterwards, so the highlight also
    // covers the gap before the text.
    if (highlighted) fill_rect(dc, edit_field, to_colorref(c.selection));
    const COLORREF ink = to_colorref(!enabled      ? c.disabled_text
                                     : highlighted ? c.selected_text
                                                   : c.text);
    RECT text_area = edit_field;
    text_area.left += xp::parts().text_padding;
    // DT_NOPREFIX shows an ampersand in an item as it is instead of underlining the next letter.
    draw_text(dc, combo, combo_item(combo, SendMessageW(combo, CB_GETCURSEL, 0, 0)), text_area, ink,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void paint_combo_list(HWND list, HDC dc, const XpColours& c) {
    const RECT area = client_of(list);
    fill_rect(dc, area, to_colorref(c.field));
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    const LRESULT current = SendMessageW(list, LB_GETCURSEL, 0, 0);
    // Starts at the first visible item and stops at the first row below the client area, so a long
    // list costs no more than the rows in view. LB_ERR from an unselected list is -1, which no
    // index matches, so no row is then highlighted.
    for (LRESULT i = std::max<LRESULT>(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0); i < count;
         ++i) {
        RECT row{};
        if (SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(&row)) == LB_ERR ||
            row.top >= area.bottom)
            break;
        const bool selected = i == current;
        if (selected) fill_rect(dc, row, to_colorref(c.selection));
        RECT text_area = row;
        text_area.left += xp::parts().text_padding;
        draw_text(dc, list, list_item(list, static_cast<int>(i)), text_area,
                  to_colorref(selected ? c.selected_text : c.text),
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

// Draws in window coordinates starting at 0, 0, since the frame lies outside the client area that
// paint_combo_list fills.
void paint_combo_list_frame(HWND list, const XpColours& c) {
    RECT outer{};
    GetWindowRect(list, &outer);
    HDC dc = GetWindowDC(list);
    if (dc == nullptr) return;
    GdiCanvas canvas(dc);
    xp::square_frame(canvas, {0, 0, outer.right - outer.left, outer.bottom - outer.top},
                     c.list_frame);
    ReleaseDC(list, dc);
}

}  // namespace kavelo::xp_controls
