// The colours the controls that the system draws take from the description.
#include <windows.h>

#include "win32_window.h"

namespace kavelo {

LRESULT Win32Window::control_colours(HDC dc, HWND control, UINT message) {
    const std::size_t i = control_of(control);
    if (i >= records_.size())
        return DefWindowProcW(hwnds_[0], message, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    const Record& r = records_[i];
    // A read-only box asks as a static control does; it keeps the colours of
    // its field all the same, and only a disabled one is greyed.
    if (r.kind == ControlKind::edit_box && message == WM_CTLCOLORSTATIC && r.read_only &&
        IsWindowEnabled(control) != FALSE)
        message = WM_CTLCOLOREDIT;
    if (palette().from_system) return system_colours(dc, r, message);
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

LRESULT Win32Window::system_colours(HDC dc, const Record& r, UINT message) {
    // The system's colours whole: the description's would not read on its face.
    const Palette& p = palette();
    Rgb background = p.face;
    if (r.kind == ControlKind::edit_box && message != WM_CTLCOLORSTATIC) {
        background = p.field;
        SetTextColor(dc, to_colorref(p.field_text));
    } else if (r.kind != ControlKind::button) {
        SetTextColor(dc, to_colorref(p.text));
    }
    SetBkColor(dc, to_colorref(background));
    return reinterpret_cast<LRESULT>(look_.brush(to_colorref(background)));
}

}  // namespace kavelo
