/*
 * Builds the top-level window and its controls from a plan, and carries calls and window messages
 * between them and the program. A control is known by its index, the same in records_, accessible_
 * and hwnds_, with 0 for the window itself. Callers speak in 96-DPI pixels; places are scaled by
 * dpi_ on the way to the screen and back again when read. Messages reach handle() through
 * window_proc(), which raises the program's events or moves the focus. build() must come before
 * the other calls have anything to act on, and once the window is destroyed its handles are null
 * and the setters do nothing.
 */
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dpi.h"
#include "escape_key.h"
#include "focus_order.h"
#include "gbk.h"
#include "message_params.h"
#include "top_level.h"
#include "widgets/edit_box.h"
#include "widgets/group_box.h"
#include "widgets/list_combo_box.h"
#include "widgets/picture_button.h"
#include "widgets/shape_box.h"
#include "widgets/transparent_label.h"
#include "win32_window.h"
#include "window_class.h"
#include "window_fonts.h"
#include "window_system.h"

namespace kavelo {
namespace {

// resources/kavelo.rc: 1 ICON "kavelo.ico".
constexpr int kProgramIconId = 1;
constexpr const char* kProgramIconName = "kavelo.ico";

// Used both to create the window and, in outer_frame(), to work out its frame, so the two sizes
// agree. WS_VISIBLE is absent: the window stays hidden until show().
DWORD top_level_style(const Record& r) {
    // A fixed dialog frame with a caption bar, unless the description wants
    // a sizing frame.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (r.resizable) style |= WS_THICKFRAME;
    if (r.minimise_button) style |= WS_MINIMIZEBOX;
    if (r.maximise_button) style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD label_style(const Record& r) {
    // One line, vertically centred, '&' shown as it is.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | SS_CENTERIMAGE | SS_NOPREFIX;
    switch (r.align) {
        case HAlign::centre:
            return style | SS_CENTER;
        case HAlign::right:
            return style | SS_RIGHT;
        case HAlign::left:
            break;
    }
    // Plain SS_LEFT would wrap a long caption onto a second line.
    return style | SS_LEFTNOWORDWRAP;
}

// Loaded without LR_SHARED, so the icon belongs to the caller; the destructor of Win32Window
// destroys both sizes.
HICON load_program_icon(HINSTANCE instance, int size_metric) {
    const int size = GetSystemMetrics(size_metric);
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON,
                                         size, size, LR_DEFAULTCOLOR));
}

// A place and size of the description at `dpi`: each edge scaled, so that
// controls that meet at 96 DPI still meet.
RECT place_at(const Geometry& g, UINT dpi) {
    // Two controls 5 wide at 0 and 5 share the edge 5, which is 7.5 at 144 DPI: whichever way that
    // rounds, both get the same pixel. Scaling the widths instead could leave a gap or an overlap.
    return {scaled(g.left, dpi), scaled(g.top, dpi), scaled(g.left + g.width, dpi),
            scaled(g.top + g.height, dpi)};
}

// The record as the screen has it: place, size, open list and outline at `dpi`.
Record placed_at(Record r, const Geometry& g, UINT dpi) {
    const RECT place = place_at(g, dpi);
    // Measured from the top like the other edges: top 10 and open height 100 at 144 DPI give 165 -
    // 15 = 150. A height of 0 stays 0.
    if (r.open_height > 0) r.open_height = scaled(g.top + r.open_height, dpi) - place.top;
    r.left = place.left;
    r.top = place.top;
    r.width = place.right - place.left;
    r.height = place.bottom - place.top;
    r.outline_width = scaled(r.outline_width, dpi);
    return r;
}

Geometry geometry_of(const Record& r) { return {r.left, r.top, r.width, r.height}; }

// The lines of a text, split at CR LF or LF.
std::vector<std::wstring> text_lines(const std::wstring& text) {
    // Starting with one empty line, an empty text gives one line, and a text that ends in a line
    // break gives an empty last line.
    std::vector<std::wstring> lines(1);
    for (const wchar_t c : text) {
        if (c == L'\n') {
            // Only a CR right before the LF belongs to the line break; a CR elsewhere stays in the
            // line.
            if (!lines.back().empty() && lines.back().back() == L'\r') lines.back().pop_back();
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

Win32Window::Win32Window(WindowEvents& events) : events_(events) {}

Win32Window::~Win32Window() {
    // Done here, while the members still exist: the child windows go with the top-level one, and
    // their last messages still reach the label, button and box objects. After the user has closed
    // the window hwnd(0) is null and nothing is left to destroy.
    if (HWND top = hwnd(0); top != nullptr) DestroyWindow(top);
    if (large_icon_ != nullptr) DestroyIcon(large_icon_);
    if (small_icon_ != nullptr) DestroyIcon(small_icon_);
}

bool Win32Window::register_classes(HINSTANCE instance) {
    return register_window_class(instance, kTopLevelClass, window_proc) &&
           PictureButton::register_class(instance) && ShapeBox::register_class(instance) &&
           TransparentLabel::register_class(instance);
}

// Gives nothing on success, or the index of the record whose window could not be made. The plan
// needs at least one record, the window's own, and must list a parent before its children, because
// a child reads its parent's handle from hwnds_. Windows made before a failure stay for the
// destructor.
std::optional<std::size_t> Win32Window::build(const WindowPlan& plan) {
    records_ = plan.records;
    client_ = plan.client;
    tab_order_ = plan.tab_order;
    accessible_ = plan.accessible;
    annotations_ = std::make_unique<AccessibleAnnotations>();
    // Must have its full size before CreateWindowExW: window_proc() stores the handle in element 0
    // during that call.
    hwnds_.assign(records_.size(), nullptr);
    instance_ = GetModuleHandleW(nullptr);
    const Record& w = records_.front();
    const DWORD style = top_level_style(w);
    // Made at the system's DPI; the screen it lands on may have another.
    dpi_ = system_dpi();
    const RECT frame = outer_frame(client_size(), dpi_);
    // The returned handle is only tested, since WM_NCCREATE has already put it into hwnds_[0].
    if (CreateWindowExW(0, kTopLevelClass, from_gbk(w.text).c_str(), style, scaled(w.left, dpi_),
                        scaled(w.top, dpi_), frame.right - frame.left, frame.bottom - frame.top,
                        nullptr, nullptr, instance_, this) == nullptr)
        return std::size_t{0};
    // The window may have landed on a screen of another DPI. It is sized again there before any
    // control is made, so the controls are placed once, at the right scale.
    if (const UINT shown_at = window_dpi(hwnds_[0]); shown_at != dpi_) {
        dpi_ = shown_at;
        const RECT at_dpi = outer_frame(client_size(), dpi_);
        SetWindowPos(hwnds_[0], nullptr, 0, 0, at_dpi.right - at_dpi.left,
                     at_dpi.bottom - at_dpi.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (w.icon == kProgramIconName) {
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
        // At 96 DPI the box keeps the font it was created with.
        if (dpi_ != kBaseDpi) fit_text_box_font(c.index);
        const auto button = picture_buttons_.find(c.index);
        annotations_->annotate(
            hwnds_[c.index], accessible_[c.index],
            button != picture_buttons_.end() &&
                accessible_pressed(accessible_[c.index], button->second->picture()));
    }
    // Transparent labels lie beneath their siblings: they draw on what their
    // parent draws, and the segment buttons draw themselves over them.
    for (std::size_t i = 1; i < records_.size(); ++i) {
        // Going upwards, each label is put below the one before, so that among the labels, too,
        // the earlier in the description stays on top.
        if (records_[i].kind == ControlKind::trans_label)
            SetWindowPos(hwnds_[i], HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return std::nullopt;
}

SIZE Win32Window::client_size() const { return {client_.width, client_.height}; }

// The frame grows outwards from a client area at (0, 0), so left and top may come out negative and
// the size is right - left by bottom - top. An empty client area gives the thickness of the frame
// alone, which set_geometry() uses.
RECT Win32Window::outer_frame(SIZE client, UINT dpi) const {
    RECT frame{0, 0, scaled(client.cx, dpi), scaled(client.cy, dpi)};
    adjust_window_rect(frame, top_level_style(records_.front()), 0, dpi);
    return frame;
}

// Only labels of both kinds are fitted to `width`; other controls, and all of them at 96 DPI, take
// the plainly scaled font. The text measured is the description's.
HFONT Win32Window::control_font(const Record& r, int width) {
    HFONT font = look_.font(r.font, dpi_);
    if (dpi_ == kBaseDpi || (r.kind != ControlKind::label && r.kind != ControlKind::trans_label))
        return font;
    // A caption that fits at 96 DPI stays whole at the scaled height.
    const std::wstring text = from_gbk(r.text);
    HDC dc = GetDC(hwnds_[0]);
    if (dc == nullptr) return font;
    // Tells whether the caption, in a font of this height, is at most `width` screen pixels wide.
    // fitting_height() tries it between the height at 96 DPI and the scaled one.
    const auto fits = [&](int height) {
        HGDIOBJ before = SelectObject(dc, look_.font_of_height(r.font, height));
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(dc, before);
        return extent.cx <= width;
    };
    const int height =
        fitting_height(Look::height(r.font, kBaseDpi), Look::height(r.font, dpi_), fits);
    ReleaseDC(hwnds_[0], dc);
    return look_.font_of_height(r.font, height);
}

// Does nothing except for a multi-line edit box. It measures the text of the description, not what
// the box holds now, so the font does not depend on what was typed.
void Win32Window::fit_text_box_font(std::size_t index) {
    const Record& r = records_[index];
    HWND box = hwnds_[index];
    if (box == nullptr || r.kind != ControlKind::edit_box || !r.multi_line) return;
    const std::vector<std::wstring> lines = text_lines(from_gbk(r.text));
    HDC dc = GetDC(box);
    if (dc == nullptr) return;
    // Each line of the text that fits at 96 DPI stays on one line: measured
    // as the box measures it, tabs included, against its formatting area.
    const auto fits = [&](int height) {
        HFONT font = look_.font_of_height(r.font, height);
        // The box wears each trial font, without a redraw, so that EM_GETRECT answers for that
        // font.
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        RECT room{};
        SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
        HGDIOBJ before = SelectObject(dc, font);
        const bool all_fit = std::all_of(lines.begin(), lines.end(), [&](const std::wstring& line) {
            const DWORD extent =
                GetTabbedTextExtentW(dc, line.c_str(), static_cast<int>(line.size()), 0, nullptr);
            // The width is in the low word of the extent, the height in the high word.
            return static_cast<int>(LOWORD(extent)) <= room.right - room.left;
        });
        SelectObject(dc, before);
        return all_fit;
    };
    const int height =
        fitting_height(Look::height(r.font, kBaseDpi), Look::height(r.font, dpi_), fits);
    ReleaseDC(box, dc);
    // The last height tried need not be the one chosen, so the font is set once more, this time
    // with a redraw.
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(look_.font_of_height(r.font, height)),
                 TRUE);
}

// Makes one control, hidden at first, then gives it its font, enabled state and visibility;
// nullptr when its window cannot be made, which build() reports. `r` is the record in 96-DPI
// pixels, `s` the same record in screen pixels.
HWND Win32Window::make_control(std::size_t index, HWND parent, const Picture& picture) {
    const Record& r = records_[index];
    // Places, sizes and fonts as the screen has them.
    const Record s = placed_at(r, geometry_of(r), dpi_);
    HFONT font = control_font(r, s.width);
    HWND control = nullptr;
    switch (r.kind) {
        case ControlKind::window:  // the plan holds none
            return nullptr;
        case ControlKind::group_box:
            control = create_group_box(parent, s, instance_);
            break;
        case ControlKind::label:
            control =
                CreateWindowExW(0, L"STATIC", from_gbk(r.text).c_str(), label_style(r), s.left,
                                s.top, s.width, s.height, parent, nullptr, instance_, nullptr);
            break;
        case ControlKind::trans_label: {
            // The window keeps a pointer to the label, so the label lives on the heap: its address
            // stays the same when the vector that owns it grows.
            auto label = std::make_unique<TransparentLabel>(r, font);
            control = label->create(parent, s, instance_);
            transparent_labels_.push_back(std::move(label));
            break;
        }
        case ControlKind::edit_box:
            control = create_edit_box(parent, s, font, instance_);
            break;
        case ControlKind::button: {
            // BS_PUSHBUTTON: never the default button, so Enter presses none.
            DWORD style = WS_CHILD | WS_CLIPSIBLINGS | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER;
            if (r.has(flag_focus)) style |= WS_TABSTOP;
            control = CreateWindowExW(0, L"BUTTON", from_gbk(r.text).c_str(), style, s.left, s.top,
                                      s.width, s.height, parent, nullptr, instance_, nullptr);
            break;
        }
        case ControlKind::picture_button: {
            // The click handler keeps `this`, which is sound because a Win32Window can be neither
            // copied nor moved.
            auto button = std::make_unique<PictureButton>(
                r.transparent_colour, [this, index] { events_.raise(index, 0); });
            control = button->create(parent, r, {s.left, s.top, s.left + s.width, s.top + s.height},
                                     dpi_, instance_);
            if (control != nullptr) button->set_picture(picture);
            picture_buttons_[index] = std::move(button);
            break;
        }
        case ControlKind::combo_box:
            control = create_list_combo_box(parent, s, font, instance_);
            break;
        case ControlKind::shape_box: {
            auto box = std::make_unique<ShapeBox>(r);
            control = box->create(parent, s, instance_);
            box->set_outline_width(s.outline_width);
            shape_boxes_.push_back(std::move(box));
            break;
        }
    }
    if (control == nullptr) return nullptr;
    // Edit boxes and combo boxes took theirs before their text and sizes.
    if (r.kind != ControlKind::edit_box && r.kind != ControlKind::combo_box)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EnableWindow(control, r.has(flag_disabled) ? FALSE : TRUE);
    // SW_SHOWNA shows the control without activating it. A hidden control still exists and can be
    // shown later.
    ShowWindow(control, r.has(flag_visible) ? SW_SHOWNA : SW_HIDE);
    return control;
}

void Win32Window::show() {
    HWND top = hwnd(0);
    if (top == nullptr) return;
    const Record& r = records_.front();
    // On a screen 1920 wide at 96 DPI, a window 800 wide starts at (1920 - 800) / 2 = 560. Without
    // `centred` the place from build() stands.
    if (r.centred) {
        // The outer frame of the description's size, centred on the primary screen.
        const int left = (GetSystemMetrics(SM_CXSCREEN) - scaled(r.width, dpi_)) / 2;
        const int top_edge = (GetSystemMetrics(SM_CYSCREEN) - scaled(r.height, dpi_)) / 2;
        SetWindowPos(top, nullptr, left, top_edge, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(top, SW_SHOW);
    // Paints the window now instead of when the message queue next runs empty.
    UpdateWindow(top);
}

HWND Win32Window::hwnd(std::size_t control) const {
    // The vector is empty before build() and holds nulls after the window is gone, so callers need
    // to check for nullptr only.
    return control < hwnds_.size() ? hwnds_[control] : nullptr;
}

std::size_t Win32Window::control_of(HWND hwnd) const {
    // After the window is destroyed hwnds_ holds nulls, and a null handle would match the first of
    // them. "None" is records_.size(), since 0 means the window itself.
    if (hwnd == nullptr) return records_.size();
    for (std::size_t i = 0; i < hwnds_.size(); ++i) {
        if (hwnds_[i] == hwnd) return i;
        if (records_[i].kind == ControlKind::combo_box && combo_list_of(hwnds_[i]) == hwnd)
            return i;
    }
    return records_.size();
}

Geometry Win32Window::geometry(std::size_t control) const {
    HWND w = hwnd(control);
    RECT r{};
    if (w == nullptr || GetWindowRect(w, &r) == FALSE) return {};
    // Both corners of the rectangle go from screen to parent coordinates, as the description
    // places controls. The top-level window stays in screen coordinates.
    if (control != 0) MapWindowPoints(HWND_DESKTOP, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    if (dpi_ == kBaseDpi) return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    const int left = unscaled(r.left, dpi_);
    const int top = unscaled(r.top, dpi_);
    // Edges are turned back one by one and then subtracted, the reverse of place_at().
    if (control != 0)
        return {left, top, unscaled(r.right, dpi_) - left, unscaled(r.bottom, dpi_) - top};
    // The window: its client area back at 96 DPI, in the frame it has there.
    RECT client{};
    GetClientRect(w, &client);
    // The frame need not scale like the client area, so the outer size is not simply divided: a
    // client area 1200 wide at 144 DPI counts as 800, and the 96-DPI frame is added to that.
    const RECT frame =
        outer_frame({unscaled(client.right, dpi_), unscaled(client.bottom, dpi_)}, kBaseDpi);
    return {left, top, frame.right - frame.left, frame.bottom - frame.top};
}

void Win32Window::set_geometry(std::size_t control, const Geometry& g) {
    HWND w = hwnd(control);
    if (w == nullptr) return;
    RECT place = place_at(g, dpi_);
    if (control == 0 && dpi_ != kBaseDpi) {
        // The client area that the size gives at 96 DPI, at the window's DPI.
        const RECT base = outer_frame({0, 0}, kBaseDpi);
        // The reverse of geometry(): if the 96-DPI frame adds 16, a width of 816 means a client
        // area of 800, which becomes 1200 at 144 DPI and then gets the frame of that DPI.
        const RECT frame = outer_frame(
            {g.width - (base.right - base.left), g.height - (base.bottom - base.top)}, dpi_);
        place.right = place.left + frame.right - frame.left;
        place.bottom = place.top + frame.bottom - frame.top;
    }
    SetWindowPos(w, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moves the window to another DPI: reads the controls' places at the old scale, switches dpi_,
// sizes the window, then places each control and gives it its font at the new scale. The same DPI
// again, or 0, changes nothing.
void Win32Window::rescale(UINT dpi, const RECT& suggested) {
    if (dpi == 0 || dpi == dpi_) return;
    // Every control's place in 96-DPI pixels, as the handlers may have moved it.
    std::vector<Geometry> places(records_.size());
    for (std::size_t i = 1; i < records_.size(); ++i) places[i] = geometry(i);
    // geometry() converts with dpi_, so the places had to be read before this line; all the calls
    // below need the new value.
    dpi_ = dpi;
    HWND top = hwnds_[0];
    SetWindowPos(top, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the frame at the new DPI is not what the suggestion assumed, the
    // client area still gets the description's size.
    const SIZE wanted{scaled(client_size().cx, dpi_), scaled(client_size().cy, dpi_)};
    RECT client{};
    GetClientRect(top, &client);
    // The difference is added to the outer size: a suggested width of 1000 that leaves a client
    // area of 980 where 984 is wanted becomes 1004.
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
        // A caption's font depends on the width the control will have, so it is worked out from
        // the new place and not from the window, which has yet to move.
        HFONT font = control_font(r, placed_at(r, places[i], dpi_).width);
        if (r.kind == ControlKind::combo_box) {
            // Its window's height is that of field and open list together.
            const Record s = placed_at(r, places[i], dpi_);
            SetWindowPos(w, nullptr, s.left, s.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            fit_list_combo_box(w, s, font);
            continue;
        }
        // The place is set before the font, because fit_text_box_font() measures against the box
        // at its new size.
        set_geometry(i, places[i]);
        switch (r.kind) {
            case ControlKind::picture_button:
                if (const auto found = picture_buttons_.find(i); found != picture_buttons_.end())
                    found->second->rescale(dpi_);
                break;
            default:
                SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
                // Returns at once for other kinds; a multi-line edit box may get a lower font than
                // the one just set.
                fit_text_box_font(i);
                break;
        }
    }
    for (auto& box : shape_boxes_) box->set_outline_width(scaled(box->base_outline_width(), dpi_));
    RedrawWindow(top, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Reads the control's own style bit. IsWindowVisible would also answer false for a shown control
// while its parent is hidden, such as before show().
bool Win32Window::visible(std::size_t control) const {
    HWND w = hwnd(control);
    return w != nullptr && (GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Window::set_visible(std::size_t control, bool visible) {
    if (HWND w = hwnd(control); w != nullptr)
        ShowWindow(w, visible ? (control == 0 ? SW_SHOW : SW_SHOWNA) : SW_HIDE);
}

void Win32Window::set_enabled(std::size_t control, bool enabled) {
    if (HWND w = hwnd(control); w != nullptr) EnableWindow(w, enabled ? TRUE : FALSE);
}

Text Win32Window::text(std::size_t edit_box) const { return edit_box_text(hwnd(edit_box)); }

void Win32Window::set_text(std::size_t edit_box, const Text& text) {
    if (HWND w = hwnd(edit_box); w != nullptr) set_edit_box_text(w, text);
}

void Win32Window::append_text(std::size_t edit_box, const Text& text) {
    if (HWND w = hwnd(edit_box); w != nullptr) append_edit_box_text(w, text);
}

// An index that is no picture button gives an empty Picture.
Picture Win32Window::picture(std::size_t button) const {
    const auto found = picture_buttons_.find(button);
    return found != picture_buttons_.end() ? found->second->picture() : Picture{};
}

void Win32Window::set_picture(std::size_t button, const Picture& picture) {
    if (const auto found = picture_buttons_.find(button); found != picture_buttons_.end()) {
        found->second->set_picture(picture);
        // Only a toggle has a pressed state to tell screen readers; it follows from the picture
        // just set.
        if (annotations_ != nullptr && accessible_.at(button).toggle_shape)
            annotations_->set_pressed(hwnd(button),
                                      accessible_pressed(accessible_[button], picture));
    }
}

// -1 stands both for a missing window and for no selection, as CB_GETCURSEL then answers CB_ERR,
// which is -1.
int Win32Window::current_selection(std::size_t combo_box) const {
    HWND w = hwnd(combo_box);
    if (w == nullptr) return -1;
    return static_cast<int>(SendMessageW(w, CB_GETCURSEL, 0, 0));
}

void Win32Window::set_current_selection(std::size_t combo_box, int index) {
    if (HWND w = hwnd(combo_box); w != nullptr) select_combo_item(w, index);
}

std::optional<std::size_t> Win32Window::focused() const {
    HWND top = hwnds_.empty() ? nullptr : hwnds_[0];
    // The focus may sit in a part of a control (a combo box's list).
    for (HWND w = GetFocus(); w != nullptr && w != top; w = GetParent(w))
        if (const std::size_t i = control_of(w); i < records_.size()) return i;
    return std::nullopt;
}

// True when the control and each parent up to the top-level window are visible and enabled. The
// window itself and a missing control start with a null handle, skip the loop and give false.
bool Win32Window::can_take_focus(std::size_t control) const {
    HWND w = control == 0 ? nullptr : hwnd(control);
    for (; w != nullptr && w != hwnds_[0]; w = GetParent(w))
        if (IsWindowVisible(w) == FALSE || IsWindowEnabled(w) == FALSE) return false;
    return w != nullptr;
}

void Win32Window::set_focus(std::size_t control) {
    if (HWND w = hwnd(control); w != nullptr) SetFocus(w);
}

// Steps over controls that can_take_focus() refuses; false, with the focus left where it is, when
// the order offers none.
bool Win32Window::move_focus(bool backwards, std::size_t from) {
    const auto next = next_tab_stop(tab_order_, from, backwards,
                                    [this](std::size_t i) { return can_take_focus(i); });
    if (!next) return false;
    HWND w = hwnds_[*next];
    SetFocus(w);
    // From 0 to -1 selects the whole text, so that typing replaces it.
    if (tab_selects_text(records_[*next])) SendMessageW(w, EM_SETSEL, 0, -1);
    return true;
}

// Goes back to the control that had the focus when the window was last deactivated. It may have
// been destroyed, disabled or hidden since, and each of these leads to the Tab order instead.
void Win32Window::focus_first() {
    if (last_focus_ != nullptr && IsWindow(last_focus_) != FALSE &&
        IsChild(hwnds_[0], last_focus_) != FALSE && IsWindowEnabled(last_focus_) != FALSE &&
        IsWindowVisible(last_focus_) != FALSE) {
        SetFocus(last_focus_);
        return;
    }
    // The window itself stands outside the order: forward reaches the first control.
    move_focus(false);
}

// Gathers the keys held, the system's loops, an open message box and an open list, and leaves the
// decision to escape_pressed(). False means that the window stays open.
bool Win32Window::close_by_escape(WPARAM modifiers) {
    EscapePress press;
    press.esc_closes = records_.front().esc_closes;
    press.ctrl = (modifiers & kEscapeCtrl) != 0;
    press.alt = (modifiers & kEscapeAlt) != 0;
    press.meta = (modifiers & kEscapeWindowsKey) != 0;
    press.system_loop = in_menu_loop_ || in_move_size_;
    press.box_up = message_box_up();
    const std::size_t i = control_of(GetFocus());
    press.list_open = i < records_.size() && records_[i].kind == ControlKind::combo_box &&
                      SendMessageW(hwnds_[i], CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (escape_pressed(press) != EscapeAnswer::close_window) return false;
    // Posted, not sent: this call returns before the window can be destroyed.
    PostMessageW(hwnds_[0], WM_CLOSE, 0, 0);
    return true;
}

// Sets the text and background colours in `dc` and returns the brush for the rest of the control.
// Both backgrounds are the same colour, so the text does not stand in a patch of its own. A window
// that is no control here gets the system's answer.
LRESULT Win32Window::control_colours(HDC dc, HWND control, UINT message) {
    const std::size_t i = control_of(control);
    if (i >= records_.size())
        return DefWindowProcW(hwnds_[0], message, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    const Record& r = records_[i];
    COLORREF background = face_colour();
    if (r.background.kind == Background::Kind::colour)
        background = to_colorref(r.background.colour);
    switch (r.kind) {
        case ControlKind::edit_box:
            // A disabled box is greyed: the system's grey text on the face colour.
            if (message == WM_CTLCOLORSTATIC)
                background = face_colour();
            else
                SetTextColor(dc, to_colorref(r.text_colour));
            break;
        case ControlKind::button:
            background = face_colour();
            break;
        default:
            SetTextColor(dc, to_colorref(r.text_colour));
            break;
    }
    SetBkColor(dc, background);
    return reinterpret_cast<LRESULT>(look_.brush(background));
}

void Win32Window::command(HWND control, WORD code) {
    // A command without a control window has a null handle, for which control_of() finds nothing,
    // and is dropped on the next line.
    const std::size_t i = control_of(control);
    if (i >= records_.size()) return;
    if (records_[i].kind == ControlKind::button && code == BN_CLICKED) events_.raise(i, 0);
    if (records_[i].kind == ControlKind::combo_box) list_notification(i, code);
}

// Keeps track of one opening of a combo box's list. With item 2 chosen at CBN_DROPDOWN and the
// arrow keys at 4, Esc puts 2 back, while a click on 4 sets `taken` and lets 4 stand.
void Win32Window::list_notification(std::size_t combo, WORD code) {
    HWND w = hwnds_[combo];
    OpenList& list = open_lists_[combo];
    switch (code) {
        case CBN_DROPDOWN:
            list = {true, false, static_cast<int>(SendMessageW(w, CB_GETCURSEL, 0, 0))};
            break;
        case CBN_SELENDCANCEL:
            // Esc, a click outside the list or the focus going elsewhere: the
            // field shows the last choice again, as the diagram does.
            if (list.open) select_combo_item(w, list.chosen_before);
            break;
        case CBN_SELENDOK:
            // The list took no item (a click where none is): nothing chosen.
            if (list.open && SendMessageW(w, CB_GETCURSEL, 0, 0) < 0) {
                select_combo_item(w, list.chosen_before);
                break;
            }
            list.taken = true;
            // The choice is handled once the list has closed and the selection is in place.
            PostMessageW(hwnds_[0], kListItemChosen, combo, 0);
            break;
        case CBN_CLOSEUP:
            // Closed without a choice in any other way: looked at once the
            // notifications of the closing, in whatever order, are through.
            list.open = false;
            // Being posted, it is handled after `taken` has been set, even if CBN_SELENDOK comes
            // after CBN_CLOSEUP.
            PostMessageW(hwnds_[0], kListClosed, combo, 0);
            break;
        default:
            break;
    }
}

void Win32Window::list_closed(std::size_t combo) {
    const auto found = open_lists_.find(combo);
    // The list may have been opened again before the posted message came; its entry then belongs
    // to the new opening and must stay.
    if (found == open_lists_.end() || found->second.open) return;
    if (!found->second.taken) select_combo_item(hwnds_[combo], found->second.chosen_before);
    open_lists_.erase(found);
}

// The vector keeps its length, so indices remain valid and simply lead to null handles.
void Win32Window::forget_windows() {
    std::fill(hwnds_.begin(), hwnds_.end(), nullptr);
    last_focus_ = nullptr;
}

LRESULT CALLBACK Win32Window::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = window_owner<Win32Window>(hwnd, message, lparam);
    // Some messages, such as WM_GETMINMAXINFO, come before WM_NCCREATE, when no object is attached
    // yet.
    if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    if (message == WM_NCCREATE) self->hwnds_.at(0) = hwnd;
    // The last message of the window. It does not go through handle(), which passes hwnds_[0] to
    // DefWindowProcW: that is null once the windows are forgotten.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->forget_windows();
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    // An exception must not travel through the system's code that called this procedure.
    try {
        return self->handle(message, wparam, lparam);
    } catch (...) {
        fatal_fault(0);
    }
}

// A case that breaks still gets the system's own handling at the end; one that returns has
// answered the message in full.
LRESULT Win32Window::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    HWND top = hwnds_[0];
    switch (message) {
        case WM_NCCREATE:
            scale_frame_with_dpi(top);
            break;
        case WM_CREATE:
            top_level_created();
            break;
        case WM_DPICHANGED:
            // Dragged to a screen of another DPI: the system's suggested frame.
            rescale(LOWORD(wparam), *from_param<const RECT*>(lparam));
            return 0;
        case WM_SYSCOLORCHANGE:
            // The face colour is read as each part is drawn.
            RedrawWindow(top, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            break;
        case WM_DESTROY:
            top_level_destroyed();
            break;
        case WM_ERASEBKGND:
        // Both messages carry the device context in wparam. A transparent label sends
        // WM_PRINTCLIENT to draw what lies behind its text, here the face colour.
        case WM_PRINTCLIENT: {
            RECT area{};
            GetClientRect(top, &area);
            fill_rect(from_param<HDC>(wparam), area, face_colour());
            return 1;
        }
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
            return control_colours(from_param<HDC>(wparam), from_param<HWND>(lparam), message);
        case WM_COMMAND:
            command(from_param<HWND>(lparam), HIWORD(wparam));
            return 0;
        case kListItemChosen:
            // The index arrives in a message, so it is checked before use.
            if (wparam < records_.size() && records_[wparam].kind == ControlKind::combo_box)
                events_.raise(wparam, 0);
            return 0;
        case kListClosed:
            list_closed(wparam);
            return 0;
        case kTabKey:
            move_focus(wparam != 0);
            return 1;  // Tab moves the focus or nothing: no control takes it
        case kEscapeKey:
            return close_by_escape(wparam) ? 1 : 0;
        case WM_ENTERMENULOOP:
        case WM_EXITMENULOOP:
            // One line serves both messages: entering sets the flag, leaving clears it.
            // close_by_escape() reads it.
            in_menu_loop_ = message == WM_ENTERMENULOOP;
            break;
        case WM_ENTERSIZEMOVE:
        case WM_EXITSIZEMOVE:
            in_move_size_ = message == WM_ENTERSIZEMOVE;
            break;
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                // Remembered for focus_first(), which runs when the window gets the focus again.
                if (focus != nullptr && IsChild(top, focus) != FALSE) last_focus_ = focus;
            }
            break;
        case WM_SETFOCUS:
            // The window passes the focus on to its controls.
            focus_first();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(top, message, wparam, lparam);
}

// The cast holds only for a window built on this back end. An unknown name gives nullptr, and so
// does a control whose window is gone.
HWND win32_control(const Window& window, const Text& name) {
    const auto index = window.index_of(name);
    return index ? static_cast<const Win32Window&>(window.native()).hwnd(*index) : nullptr;
}

HWND win32_top_level(const Window& window) {
    return static_cast<const Win32Window&>(window.native()).top_level();
}

}  // namespace kavelo
