/*
 * Shows one line of text in a child window with no visible background of its own. The constructor
 * turns the record's text, colour and alignment into what DrawTextW takes; create() hands the
 * object's address to the window, and window_proc() finds the object again for its messages. A
 * paint first has the parent print itself into the label's device context, then writes the text on
 * top. The object must stay at its address while its window lives, and the font stays the
 * caller's: nothing here deletes it.
 */
#include "widgets/transparent_label.h"

#include "gbk.h"
#include "look.h"
#include "message_params.h"
#include "window_class.h"

namespace kavelo {
namespace {

constexpr const wchar_t* kClassName = L"KaveloTransparentLabel";

UINT text_format(HAlign align) {
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    switch (align) {
        case HAlign::centre:
            return format | DT_CENTER;
        case HAlign::right:
            return format | DT_RIGHT;
        case HAlign::left:
            break;
    }
    return format | DT_LEFT;
}

}  // namespace

TransparentLabel::TransparentLabel(const Record& record, HFONT font)
    : text_(from_gbk(record.text)),
      font_(font),
      colour_(to_colorref(record.text_colour)),
      format_(text_format(record.align)) {}

bool TransparentLabel::register_class(HINSTANCE instance) {
    return register_window_class(instance, kClassName, window_proc);
}

HWND TransparentLabel::create(HWND parent, const Record& record, HINSTANCE instance) {
    hwnd_ =
        CreateWindowExW(0, kClassName, text_.c_str(), WS_CHILD | WS_CLIPSIBLINGS, record.left,
                        record.top, record.width, record.height, parent, nullptr, instance, this);
    return hwnd_;
}

void TransparentLabel::set_font(HFONT font) {
    font_ = font;
    // No erase is needed, since paint() brings the background back itself; before create() there
    // is no window to redraw.
    if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, FALSE);
}

COLORREF TransparentLabel::ink(HDC dc) const {
    if (!palette().from_system) return colour_;
    // The system's text colour, made to read on what the parent drew: the
    // corner, where no text reaches.
    const COLORREF beneath = GetPixel(dc, 0, 0);
    // GetPixel fails when the corner lies outside the clip region, as in a repaint of the right
    // half only.
    if (beneath == CLR_INVALID) return to_colorref(palette().text);
    return to_colorref(
        readable_on({GetRValue(beneath), GetGValue(beneath), GetBValue(beneath)}, palette().text));
}

void TransparentLabel::paint(HDC dc) const {
    // What the parent draws here first, so that only the text is our own.
    HWND parent = GetParent(hwnd_);
    POINT origin{0, 0};
    MapWindowPoints(hwnd_, parent, &origin, 1);
    POINT before{};
    // With the label at (30, 40) in its parent, the window origin moves to (30, 40), so what the
    // parent draws at that point lands in the label's top left corner.
    OffsetWindowOrgEx(dc, origin.x, origin.y, &before);
    SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // The old origin comes back before the text is drawn, whose rectangle starts at (0, 0).
    SetWindowOrgEx(dc, before.x, before.y, nullptr);

    RECT area{};
    GetClientRect(hwnd_, &area);
    const int mode = SetBkMode(dc, TRANSPARENT);
    // ink() samples a pixel, so it must run after the parent has printed.
    const COLORREF colour = SetTextColor(dc, ink(dc));
    auto* font = SelectObject(dc, font_);
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &area, format_);
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    SetBkMode(dc, mode);
}

LRESULT CALLBACK TransparentLabel::window_proc(HWND hwnd, UINT message, WPARAM wparam,
                                               LPARAM lparam) {
    auto* self = window_owner<TransparentLabel>(hwnd, message, lparam);
    if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    if (message == WM_NCCREATE) self->hwnd_ = hwnd;
    switch (message) {
        case WM_NCDESTROY:
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            break;
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            self->paint(dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(self->font_);
        case WM_SETFONT:
            self->set_font(from_param<HFONT>(wparam));
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace kavelo
