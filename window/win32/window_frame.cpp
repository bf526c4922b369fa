// The window itself: its frame, building it with its controls, showing it,
// its DPI, and finding a control's window.
#include <windows.h>

#include <vector>

#include "dpi.h"
#include "gbk.h"
#include "placement.h"
#include "top_level.h"
#include "widgets/edit_box.h"
#include "widgets/list_combo_box.h"
#include "widgets/picture_button.h"
#include "widgets/shape_box.h"
#include "widgets/transparent_label.h"
#include "win32_window.h"
#include "window_class.h"
#include "window_placement.h"

namespace kavelo {
namespace {

// Each program carries its one icon as resource 1 (resources/kavelo.rc,
// resources/kavelo-display.rc), under the name its window description gives.
constexpr int kProgramIconId = 1;

DWORD top_level_style(const Record& r) {
    // A fixed dialog frame with a caption bar, unless the description wants
    // a sizing frame.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (r.resizable) style |= WS_THICKFRAME;
    if (r.minimise_button) style |= WS_MINIMIZEBOX;
    if (r.maximise_button) style |= WS_MAXIMIZEBOX;
    return style;
}

HICON load_program_icon(HINSTANCE instance, int size_metric) {
    const int size = GetSystemMetrics(size_metric);
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON,
                                         size, size, LR_DEFAULTCOLOR));
}

}  // namespace

Win32Window::Win32Window(WindowEvents& events) : events_(events) {}

Win32Window::~Win32Window() {
    if (HWND top = hwnd(0); top != nullptr) DestroyWindow(top);
    if (large_icon_ != nullptr) DestroyIcon(large_icon_);
    if (small_icon_ != nullptr) DestroyIcon(small_icon_);
}

bool Win32Window::register_classes(HINSTANCE instance) {
    return register_window_class(instance, kTopLevelClass, window_proc) &&
           PictureButton::register_class(instance) && ShapeBox::register_class(instance) &&
           TransparentLabel::register_class(instance);
}

std::optional<std::size_t> Win32Window::build(const WindowPlan& plan) {
    records_ = plan.records;
    client_ = plan.client;
    tab_order_ = plan.tab_order;
    segment_box_ = plan.segment_box;
    segment_focus_marks_.clear();
    if (segment_box_) {
        WindowDescription description;
        description.records = records_;
        for (const std::size_t s : segment_box_->segments)
            segment_focus_marks_[s] = segment_focus_rect(description, s);
    }
    accessible_ = plan.accessible;
    annotations_ = std::make_unique<AccessibleAnnotations>();
    hwnds_.assign(records_.size(), nullptr);
    use_fixed_texts(records_);
    instance_ = GetModuleHandleW(nullptr);
    const Record& w = records_.front();
    const DWORD style = top_level_style(w);
    // Made at the system's DPI; the screen it lands on may have another.
    dpi_ = system_dpi();
    const RECT frame = outer_frame(client_size(), dpi_);
    if (CreateWindowExW(0, kTopLevelClass, from_gbk(w.text).c_str(), style, scaled(w.left, dpi_),
                        scaled(w.top, dpi_), frame.right - frame.left, frame.bottom - frame.top,
                        nullptr, nullptr, instance_, this) == nullptr)
        return std::size_t{0};
    if (const UINT shown_at = window_dpi(hwnds_[0]); shown_at != dpi_) {
        dpi_ = shown_at;
        const RECT at_dpi = outer_frame(client_size(), dpi_);
        SetWindowPos(hwnds_[0], nullptr, 0, 0, at_dpi.right - at_dpi.left,
                     at_dpi.bottom - at_dpi.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!w.icon.empty()) {
        large_icon_ = load_program_icon(instance_, SM_CXICON);
        small_icon_ = load_program_icon(instance_, SM_CXSMICON);
        SendMessageW(hwnds_[0], WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large_icon_));
        SendMessageW(hwnds_[0], WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_));
    }
    SendMessageW(hwnds_[0], WM_SETFONT, reinterpret_cast<WPARAM>(look_.font(w.font, dpi_)), FALSE);

    // Among siblings, the earlier in the description lies on top.
    for (const PlannedControl& c : plan.controls) {
        hwnds_[c.index] = make_control(c.index, hwnds_[c.parent], c.picture);
        if (hwnds_[c.index] == nullptr) return c.index;
        if (dpi_ != kBaseDpi) fit_text_box_font(c.index);
        annotations_->annotate(hwnds_[c.index], accessible_[c.index]);
        annotations_->set_enabled(hwnds_[c.index], accessible_[c.index],
                                  !records_[c.index].has(flag_disabled));
    }
    // Transparent labels lie beneath their siblings: they draw on what their
    // parent draws, and the segment buttons draw themselves over them.
    for (std::size_t i = 1; i < records_.size(); ++i) {
        if (records_[i].kind == ControlKind::trans_label)
            SetWindowPos(hwnds_[i], HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return std::nullopt;
}

SIZE Win32Window::client_size() const { return {client_.width, client_.height}; }

RECT Win32Window::outer_frame(SIZE client, UINT dpi) const {
    RECT frame{0, 0, scaled(client.cx, dpi), scaled(client.cy, dpi)};
    adjust_window_rect(frame, top_level_style(records_.front()), 0, dpi);
    return frame;
}

void Win32Window::show() {
    HWND top = hwnd(0);
    if (top == nullptr) return;
    const Record& r = records_.front();
    if (r.centred) {
        // The outer frame of the description's size, centred where the core
        // says in the primary screen's work area.
        RECT work{};
        if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) == FALSE)
            work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        const FramePosition at =
            centred_frame({work.left, work.top, work.right - work.left, work.bottom - work.top},
                          scaled(r.width, dpi_), scaled(r.height, dpi_));
        SetWindowPos(top, nullptr, at.left, at.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(top, SW_SHOW);
    UpdateWindow(top);
}

HWND Win32Window::hwnd(std::size_t control) const {
    return control < hwnds_.size() ? hwnds_[control] : nullptr;
}

std::size_t Win32Window::control_of(HWND hwnd) const {
    if (hwnd == nullptr) return records_.size();
    for (std::size_t i = 0; i < hwnds_.size(); ++i) {
        if (hwnds_[i] == hwnd) return i;
        if (records_[i].kind == ControlKind::combo_box && combo_list_of(hwnds_[i]) == hwnd)
            return i;
    }
    return records_.size();
}

void Win32Window::rescale(UINT dpi, const RECT& suggested) {
    if (dpi == 0 || dpi == dpi_) return;
    // Every control's place in 96-DPI pixels, as the handlers may have moved it.
    std::vector<Geometry> places(records_.size());
    for (std::size_t i = 1; i < records_.size(); ++i) places[i] = geometry(i);
    dpi_ = dpi;
    HWND top = hwnds_[0];
    SetWindowPos(top, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the frame at the new DPI is not what the suggestion assumed, the
    // client area still gets the description's size.
    const SIZE wanted{scaled(client_size().cx, dpi_), scaled(client_size().cy, dpi_)};
    RECT client{};
    GetClientRect(top, &client);
    if (client.right != wanted.cx || client.bottom != wanted.cy) {
        SetWindowPos(top, nullptr, 0, 0,
                     suggested.right - suggested.left + wanted.cx - client.right,
                     suggested.bottom - suggested.top + wanted.cy - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageW(top, WM_SETFONT, reinterpret_cast<WPARAM>(look_.font(records_[0].font, dpi_)),
                 FALSE);
    for (std::size_t i = 1; i < records_.size(); ++i) {
        HWND w = hwnds_[i];
        if (w == nullptr) continue;
        const Record& r = records_[i];
        HFONT font = control_font(r, placed_at(r, places[i], dpi_).width);
        if (r.kind == ControlKind::combo_box) {
            // Its window's height is that of field and open list together.
            const Record s = placed_at(r, places[i], dpi_);
            SetWindowPos(w, nullptr, s.left, s.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            fit_list_combo_box(w, s, font);
            continue;
        }
        set_geometry(i, places[i]);
        switch (r.kind) {
            case ControlKind::picture_button:
                if (const auto found = picture_buttons_.find(i); found != picture_buttons_.end())
                    found->second->rescale(dpi_);
                break;
            default:
                SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
                fit_text_box_font(i);
                break;
        }
    }
    for (auto& [index, box] : shape_boxes_)
        box->set_outline_width(scaled(box->base_outline_width(), dpi_));
    mark_segment_focus(focus_marked_);
    RedrawWindow(top, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

HWND win32_control(const Window& window, const Text& name) {
    const auto index = window.index_of(name);
    return index ? static_cast<const Win32Window&>(window.native()).hwnd(*index) : nullptr;
}

HWND win32_top_level(const Window& window) {
    return static_cast<const Win32Window&>(window.native()).top_level();
}

}  // namespace kavelo
