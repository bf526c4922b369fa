// Making each control of the description, with its font at the window's DPI.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dpi.h"
#include "edit_box_scrolling.h"
#include "gbk.h"
#include "placement.h"
#include "widgets/edit_box.h"
#include "widgets/group_box.h"
#include "widgets/list_combo_box.h"
#include "widgets/picture_button.h"
#include "widgets/shape_box.h"
#include "widgets/transparent_label.h"
#include "win32_window.h"
#include "window_fonts.h"

namespace kavelo {
namespace {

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
    return style | SS_LEFTNOWORDWRAP;
}

// The lines of a text, split at CR LF or LF.
std::vector<std::wstring> text_lines(const std::wstring& text) {
    std::vector<std::wstring> lines(1);
    for (const wchar_t c : text) {
        if (c == L'\n') {
            if (!lines.back().empty() && lines.back().back() == L'\r') lines.back().pop_back();
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

HFONT Win32Window::control_font(const Record& r, int width) {
    HFONT font = look_.font(r.font, dpi_);
    if (dpi_ == kBaseDpi || (r.kind != ControlKind::label && r.kind != ControlKind::trans_label))
        return font;
    // A caption that fits at 96 DPI stays whole at the scaled height.
    const std::wstring text = from_gbk(r.text);
    HDC dc = GetDC(hwnds_[0]);
    if (dc == nullptr) return font;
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

void Win32Window::fit_text_box_font(std::size_t index) {
    const Record& r = records_[index];
    HWND box = hwnds_[index];
    // A box whose lines never wrap scrolls to them instead.
    if (box == nullptr || r.kind != ControlKind::edit_box || !edit_box_scrolling(r).wraps) return;
    const std::vector<std::wstring> lines = text_lines(from_gbk(r.text));
    HDC dc = GetDC(box);
    if (dc == nullptr) return;
    // Each line of the text that fits at 96 DPI stays on one line: measured
    // as the box measures it, tabs included, against its formatting area.
    const auto fits = [&](int height) {
        HFONT font = look_.font_of_height(r.font, height);
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        RECT room{};
        SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
        HGDIOBJ before = SelectObject(dc, font);
        const bool all_fit = std::all_of(lines.begin(), lines.end(), [&](const std::wstring& line) {
            const DWORD extent =
                GetTabbedTextExtentW(dc, line.c_str(), static_cast<int>(line.size()), 0, nullptr);
            return static_cast<int>(LOWORD(extent)) <= room.right - room.left;
        });
        SelectObject(dc, before);
        return all_fit;
    };
    const int height =
        fitting_height(Look::height(r.font, kBaseDpi), Look::height(r.font, dpi_), fits);
    ReleaseDC(box, dc);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(look_.font_of_height(r.font, height)),
                 TRUE);
}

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
            auto button = std::make_unique<PictureButton>(
                r.transparent_colour, [this, index] { events_.raise(index, 0); });
            control = button->create(parent, r, {s.left, s.top, s.left + s.width, s.top + s.height},
                                     dpi_, instance_);
            if (control != nullptr) button->set_picture(picture);
            button->set_key_handler(
                [this, index](WPARAM key, bool repeat) { return segment_key(index, key, repeat); });
            button->set_focus_handler(
                [this, index](bool focused) { mark_segment_focus(focused ? index : 0); });
            if (const AccessibleControl& a = accessible_.at(index); a.toggle_shape)
                button->set_toggle(from_gbk(a.name), accessible_pressed(a, picture));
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
            shape_boxes_[index] = std::move(box);
            break;
        }
    }
    if (control == nullptr) return nullptr;
    // Edit boxes and combo boxes took theirs before their text and sizes.
    if (r.kind != ControlKind::edit_box && r.kind != ControlKind::combo_box)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EnableWindow(control, r.has(flag_disabled) ? FALSE : TRUE);
    ShowWindow(control, r.has(flag_visible) ? SW_SHOWNA : SW_HIDE);
    return control;
}

}  // namespace kavelo
