#include "widgets/shape_box.h"

#include <algorithm>

#include "look.h"
#include "message_params.h"
#include "segment_box.h"
#include "widgets/container.h"
#include "window_class.h"
#include "xp_look/gdi_canvas.h"
#include "xp_look/xp_shapes.h"

namespace kavelo {
namespace {

constexpr const wchar_t* kClassName = L"KaveloShapeBox";

}  // namespace

ShapeBox::ShapeBox(const Record& record)
    : outline_(to_colorref(record.outline_colour)),
      outline_width_(record.outline_width),
      base_outline_width_(record.outline_width),
      fill_(to_colorref(record.fill)) {}

bool ShapeBox::register_class(HINSTANCE instance) {
    return register_window_class(instance, kClassName, window_proc);
}

HWND ShapeBox::create(HWND parent, const Record& record, HINSTANCE instance) {
    // WS_CLIPCHILDREN keeps paint, which fills the whole client area, off the controls inside.
    // `this` travels with the creation so that window_proc can find the object.
    hwnd_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                            record.left, record.top, record.width, record.height, parent, nullptr,
                            instance, this);
    return hwnd_;
}

void ShapeBox::set_outline_width(int width) {
    // base_outline_width_ stays as it was, so each new scale can start from the description's
    // width. The redraw comes with the next WM_PAINT, not before this returns.
    outline_width_ = width;
    if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, FALSE);
}

void ShapeBox::set_focus_mark(std::optional<xp::PixelRect> mark) {
    if (mark == focus_mark_) return;
    // The old mark and the new: the segments draw over the rest themselves.
    const auto invalidate = [this](const std::optional<xp::PixelRect>& r) {
        if (!r || hwnd_ == nullptr) return;
        const RECT area{r->left, r->top, r->right, r->bottom};
        InvalidateRect(hwnd_, &area, FALSE);
    };
    invalidate(focus_mark_);
    focus_mark_ = mark;
    invalidate(focus_mark_);
}

void ShapeBox::paint(HDC dc) const {
    RECT area{};
    GetClientRect(hwnd_, &area);
    // The system's colours where they take over: the board under the
    // segments as a field, its outline as text.
    const bool system = palette().from_system;
    const COLORREF fill = system ? to_colorref(palette().field) : fill_;
    const COLORREF outline = system ? to_colorref(palette().text) : outline_;
    fill_rect(dc, area, face_colour());
    fill_rect(dc, area, fill);
    // Each ring of the outline one pixel further in.
    const int rings = std::min({outline_width_, static_cast<int>((area.right + 1) / 2),
                                static_cast<int>((area.bottom + 1) / 2)});
    for (int i = 0; i < rings; ++i) {
        const RECT ring{i, i, area.right - i, area.bottom - i};
        fill_rect(dc, {ring.left, ring.top, ring.right, ring.top + 1}, outline);
        fill_rect(dc, {ring.left, ring.bottom - 1, ring.right, ring.bottom}, outline);
        fill_rect(dc, {ring.left, ring.top, ring.left + 1, ring.bottom}, outline);
        fill_rect(dc, {ring.right - 1, ring.top, ring.right, ring.bottom}, outline);
    }
    if (focus_mark_) {
        GdiCanvas canvas(dc);
        xp::dotted_rect(canvas, *focus_mark_, kSegmentFocusColour);
    }
}

LRESULT CALLBACK ShapeBox::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = window_owner<ShapeBox>(hwnd, message, lparam);
    if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    // Set before CreateWindowExW returns, since paint measures the client area through hwnd_.
    if (message == WM_NCCREATE) self->hwnd_ = hwnd;
    switch (message) {
        case WM_NCDESTROY:
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            break;
        case WM_ERASEBKGND:
            // Nothing to erase: paint fills the whole client area.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            self->paint(dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_PRINTCLIENT:
            self->paint(from_param<HDC>(wparam));
            return 0;
        default: {
            LRESULT result = 0;
            if (forward_to_top_level(hwnd, message, wparam, lparam, result)) return result;
            break;
        }
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace kavelo
