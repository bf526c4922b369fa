#include "widgets/picture_button.h"

#include <windowsx.h>

#include <cstring>
#include <cwchar>
#include <iterator>
#include <utility>
#include <vector>

#include "dpi.h"
#include "message_params.h"
#include "picture_shape.h"
#include "screen_picture.h"
#include "widgets/toggle_accessible.h"
#include "window_class.h"
#include "window_system.h"

namespace kavelo {
namespace {

constexpr const wchar_t* kClassName = L"KaveloPictureButton";
// Posted by toggle_later: the click asked for by assistive technology.
constexpr UINT kToggleMessage = WM_USER + 1;

// The picture's shape as a region, one rectangle per run; an empty region
// when it has none.
HRGN shape_region(const BmpImage& image, std::uint32_t transparent) {
    std::vector<RECT> runs;
    // A region's rectangles leave out their right and bottom edges: a run from 3 to 7 on row 2
    // becomes {3, 2, 7, 3}, four pixels wide and one high.
    for (const ShapeRun& run : picture_shape(image, transparent))
        runs.push_back({run.left, run.row, run.right, run.row + 1});
    if (runs.empty()) return CreateRectRgn(0, 0, 0, 0);
    // ExtCreateRegion wants one block, the header directly followed by the rectangles: ten runs
    // take 32 + 10 * 16 = 192 bytes.
    std::vector<std::uint8_t> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    RGNDATAHEADER header{};
    header.dwSize = sizeof(RGNDATAHEADER);
    header.iType = RDH_RECTANGLES;
    header.nCount = static_cast<DWORD>(runs.size());
    header.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
    header.rcBound = {0, 0, image.width, image.height};
    std::memcpy(data.data(), &header, sizeof header);
    std::memcpy(data.data() + sizeof header, runs.data(), runs.size() * sizeof(RECT));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                           reinterpret_cast<const RGNDATA*>(data.data()));
}

// COLORREF keeps red in the lowest byte, the image's pixels keep blue there. RGB(255, 128, 0) is
// 0x0080FF as a COLORREF and becomes 0xFF8000 here; without the swap the wrong colour would be cut
// out.
std::uint32_t to_pixel(COLORREF colour) {
    return static_cast<std::uint32_t>(GetRValue(colour)) << 16U |
           static_cast<std::uint32_t>(GetGValue(colour)) << 8U | GetBValue(colour);
}

}  // namespace

PictureButton::PictureButton(Rgb transparent, std::function<void()> clicked)
    : transparent_(RGB(transparent.r, transparent.g, transparent.b)),
      clicked_(std::move(clicked)) {}

bool PictureButton::register_class(HINSTANCE instance) {
    // No CS_DBLCLKS: the second press of a double click is a press like the
    // first, so a double click toggles twice.
    return register_window_class(instance, kClassName, window_proc, 0);
}

HWND PictureButton::create(HWND parent, const Record& record, const RECT& place, UINT dpi,
                           HINSTANCE instance) {
    // The record's unscaled size is kept, not that of `place`, because screen_image compares it
    // with the picture's own unscaled size.
    base_width_ = record.width;
    base_height_ = record.height;
    dpi_ = dpi;
    hwnd_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, parent, nullptr,
                            instance, this);
    // A window without a region is a full rectangle that takes the mouse; the empty region
    // prevents that until set_picture supplies a shape. The system owns the region after this
    // call.
    if (hwnd_ != nullptr) SetWindowRgn(hwnd_, CreateRectRgn(0, 0, 0, 0), FALSE);
    return hwnd_;
}

void PictureButton::set_toggle(std::wstring name, bool lit) {
    accessible_name_ = std::move(name);
    lit_ = lit;
}

void PictureButton::set_lit(bool lit) {
    if (std::exchange(lit_, lit) == lit || hwnd_ == nullptr || accessible_name_.empty()) return;
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

void PictureButton::toggle_later() const {
    if (hwnd_ != nullptr) PostMessageW(hwnd_, kToggleMessage, 0, 0);
}

PictureButton* PictureButton::of(HWND hwnd) {
    wchar_t name[32] = {};
    if (GetClassNameW(hwnd, name, static_cast<int>(std::size(name))) == 0 ||
        std::wcscmp(name, kClassName) != 0)
        return nullptr;
    return from_param<PictureButton*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void PictureButton::rescale(UINT dpi) {
    dpi_ = dpi;
    // Passes a copy because set_picture assigns its argument to bytes_, which would otherwise be
    // the same object.
    set_picture(Picture(bytes_));
}

std::optional<BmpImage> PictureButton::screen_image() const {
    // At 96 DPI the picture's own pixels, at its own size, as ever.
    if (dpi_ == kBaseDpi) return decode_bmp(bytes_);
    const auto own = decode_bmp(bytes_);
    if (!own) return std::nullopt;
    int width = scaled(own->width, dpi_);
    int height = scaled(own->height, dpi_);
    // A picture of the button's size fills the button as placed on the screen.
    RECT client{};
    // The real client area is used instead of the scaled size, so that rounding in the placement
    // cannot leave a gap or cut off an edge. This is why the button must be resized before rescale
    // is called.
    if (own->width == base_width_ && own->height == base_height_ && hwnd_ != nullptr &&
        GetClientRect(hwnd_, &client) != FALSE && client.right > 0 && client.bottom > 0) {
        width = client.right;
        height = client.bottom;
    }
    return picture_at_size(bytes_, width, height);
}

void PictureButton::set_picture(const Picture& bytes) {
    bytes_ = bytes;
    // Computed even when there is no window. Unreadable bytes empty image_, which gives an empty
    // region below and makes paint draw nothing.
    image_ = screen_image();
    if (hwnd_ == nullptr) return;
    HRGN shape = image_ ? shape_region(*image_, to_pixel(transparent_)) : CreateRectRgn(0, 0, 0, 0);
    // The window owns the region from here on.
    SetWindowRgn(hwnd_, shape, TRUE);
    InvalidateRect(hwnd_, nullptr, FALSE);
    // Drawn now, with whatever the old shape uncovered in the parent.
    RECT area{};
    GetWindowRect(hwnd_, &area);
    HWND parent = GetParent(hwnd_);
    // The two corners of the rectangle are converted as two points, since RedrawWindow expects the
    // parent's client coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void PictureButton::paint(HDC dc) const {
    if (!image_) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image_->width;
    info.bmiHeader.biHeight = -image_->height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The window region keeps the transparent pixels out.
    SetDIBitsToDevice(
        dc, 0, 0, static_cast<DWORD>(image_->width), static_cast<DWORD>(image_->height), 0, 0, 0,
        static_cast<UINT>(image_->height), image_->pixels.data(), &info, DIB_RGB_COLORS);
}

LRESULT CALLBACK PictureButton::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = window_owner<PictureButton>(hwnd, message, lparam);
    if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    // Messages arrive before CreateWindowExW returns, and handle works with hwnd_, so it is set at
    // the first chance.
    if (message == WM_NCCREATE) self->hwnd_ = hwnd;
    if (message == WM_NCDESTROY) {
        // Clearing both links stops later messages from reaching the object, and set_picture then
        // only stores and decodes.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    // An exception must not travel through the system's code that called this procedure.
    try {
        return self->handle(message, wparam, lparam);
    } catch (...) {
        fatal_fault(0);
    }
}

LRESULT PictureButton::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd_, &ps);
            paint(dc);
            EndPaint(hwnd_, &ps);
            return 0;
        }
        case WM_PRINTCLIENT:
            paint(from_param<HDC>(wparam));
            return 0;
        case WM_LBUTTONDOWN:
            // Only the shape gets here: the window region is the shape.
            if (IsWindowEnabled(hwnd_) == FALSE) return 0;
            pressed_ = true;
            SetCapture(hwnd_);
            return 0;
        case WM_LBUTTONUP: {
            if (!std::exchange(pressed_, false)) return 0;
            RECT client{};
            GetClientRect(hwnd_, &client);
            const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            const bool inside = PtInRect(&client, at) != FALSE;
            if (GetCapture() == hwnd_) ReleaseCapture();
            if (inside && IsWindowEnabled(hwnd_) != FALSE && clicked_) clicked_();
            return 0;
        }
        case WM_GETOBJECT:
            if (const LRESULT answer = answer_accessible_object(*this, wparam, lparam); answer != 0)
                return answer;
            break;
        case kToggleMessage:
            if (IsWindowEnabled(hwnd_) != FALSE && IsWindowVisible(hwnd_) != FALSE && clicked_)
                clicked_();
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (focus_) focus_(message == WM_SETFOCUS);
            break;
        case WM_KEYDOWN:
            if (key_ && key_(wparam, (lparam & (1 << 30)) != 0)) return 0;
            break;
        case WM_CAPTURECHANGED:
        case WM_CANCELMODE:
        case WM_ENABLE:
            pressed_ = false;
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wparam, lparam);
}

}  // namespace kavelo
