// The XP look on Win32: a CBT hook on the program's thread subclasses the
// standard controls as they are created (message boxes' buttons included),
// and the subclass paints them in the scheme's colours. Controls that exist
// when the look is switched on are found by enumerating the thread's windows.
#include "xp_look.h"

#include <windows.h>

#include <initializer_list>
#include <map>
#include <optional>

#include "look.h"
#include "native_window.h"
#include "subclass.h"
#include "xp_look/gdi_canvas.h"
#include "xp_look/xp_controls.h"
#include "xp_scheme.h"

namespace kavelo {
namespace {

// Settled once from the window class when a window is taken. Finer distinctions, such as push
// button or group box, are read from the style at each message, because the style can change.
enum class Kind { button, edit, combo, combo_list, dialog };

struct Taken {
    Kind kind;
    bool hot = false;  // the mouse is over it
};

// The one record of the look, shared by the hook, the subclass procedure and the painters. A
// window is in the map exactly while the look is meant to handle it; look_proc withdraws from a
// window it does not find there. Map entries stay in place when others are added or removed, so a
// reference to a Taken is good until its own entry is erased.
struct State {
    int scheme = 0;  // 0: no look
    HHOOK hook = nullptr;
    HBRUSH face = nullptr;  // the background of message boxes
    std::map<HWND, Taken> windows;
};

State& state() {
    static State s;
    return s;
}

// Looked up at each call, so a painter follows the scheme in force at that moment. The scheme
// number must therefore be set before this is used.
const XpColours& colours() { return xp_colours(static_cast<XpScheme>(state().scheme)); }

// Goes by the class name, ignoring case. A name too long for the buffer is cut to 31 characters
// and so cannot match one of these short ones. #32770 is the system's class for dialogs, message
// boxes among them.
std::optional<Kind> kind_of(HWND hwnd) {
    wchar_t name[32] = {};
    if (GetClassNameW(hwnd, name, 32) == 0) return std::nullopt;
    if (lstrcmpiW(name, L"Button") == 0) return Kind::button;
    if (lstrcmpiW(name, L"Edit") == 0) return Kind::edit;
    if (lstrcmpiW(name, L"ComboBox") == 0) return Kind::combo;
    if (lstrcmpiW(name, L"ComboLBox") == 0) return Kind::combo_list;
    if (lstrcmpiW(name, L"#32770") == 0) return Kind::dialog;
    return std::nullopt;
}

LONG_PTR style_of(HWND hwnd) { return GetWindowLongPtrW(hwnd, GWL_STYLE); }

// BS_PUSHBUTTON is 0, so it cannot be tested as a flag; the masked type has to be compared as a
// number.
bool is_push_button(HWND hwnd) {
    const LONG_PTR type = style_of(hwnd) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool is_group_box(HWND hwnd) { return (style_of(hwnd) & BS_TYPEMASK) == BS_GROUPBOX; }

// The low two bits hold the combo type as a number: 1 is simple, 2 has an editable field, 3 is the
// drop-down list. Testing for a single bit would let the other types through.
bool is_drop_down_list(HWND hwnd) { return (style_of(hwnd) & 3) == CBS_DROPDOWNLIST; }

// The system draws some state changes at once, outside WM_PAINT; painting
// again after them keeps the look.
void repaint(HWND hwnd) {
    if (state().windows.count(hwnd) == 0) return;  // gone meanwhile
    // RDW_UPDATENOW has WM_PAINT handled before this returns, so what the system drew is replaced
    // at once and not when the queue next runs dry.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

using Painter = void (*)(HWND, HDC, const XpColours&, bool);

// `buffered`: the painter covers the whole client area, so it may paint off
// screen; a group box draws only its frame over what is there.
LRESULT paint_with(HWND hwnd, UINT message, WPARAM wparam, Painter painter, bool hot,
                   bool buffered = true) {
    // The sender supplies the DC in wparam here. BeginPaint must not be called, since this is not
    // an answer to an invalid region.
    if (message == WM_PRINTCLIENT) {
        painter(hwnd, reinterpret_cast<HDC>(wparam), colours(), hot);
        return 0;
    }
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc != nullptr && !buffered) {
        painter(hwnd, dc, colours(), hot);
    } else if (dc != nullptr) {
        // Painted off screen and copied at once: no flicker while it is built up.
        RECT area{};
        GetClientRect(hwnd, &area);
        HDC off = CreateCompatibleDC(dc);
        // Made compatible with the window's DC: a new memory DC holds a one-pixel monochrome
        // bitmap, and a bitmap made from it would have no colours.
        HBITMAP bitmap =
            off != nullptr ? CreateCompatibleBitmap(dc, area.right, area.bottom) : nullptr;
        if (bitmap != nullptr) {
            HGDIOBJ before = SelectObject(off, bitmap);
            painter(hwnd, off, colours(), hot);
            BitBlt(dc, 0, 0, area.right, area.bottom, off, 0, 0, SRCCOPY);
            // A bitmap cannot be deleted while it is selected into a DC, so the earlier one goes
            // back first.
            SelectObject(off, before);
            DeleteObject(bitmap);
        } else {
            // Without an off-screen bitmap the control is painted directly; it may flicker but is
            // not left blank.
            painter(hwnd, dc, colours(), hot);
        }
        if (off != nullptr) DeleteDC(off);
    }
    EndPaint(hwnd, &ps);
    return 0;
}

// Hover lights a button's ring and a combo box's drop button.
void track_hover(HWND hwnd, Taken& taken, UINT message) {
    if (message == WM_MOUSELEAVE) {
        taken.hot = false;
    } else if (!taken.hot) {
        // TME_LEAVE reports once and is then spent, so it is asked for again at each entry. The
        // hot flag keeps the moves in between from repeating the request.
        taken.hot = true;
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = hwnd;
        TrackMouseEvent(&track);
    }
}

// `follows_mouse`: the control changes under a moving mouse (a list's
// highlight), not only when the mouse comes and goes.
LRESULT painted_control(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, Taken& taken,
                        Painter painter, std::initializer_list<UINT> redrawn_after,
                        bool follows_mouse = false) {
    // Painting and erasing are answered here and do not reach the control. Everything else goes to
    // the control first, and only then is it painted again, because the new state has to be in
    // place and whatever the control drew itself has to be covered.
    switch (message) {
        case WM_PAINT:
        case WM_PRINTCLIENT:
            return paint_with(hwnd, message, wparam, painter, taken.hot);
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT
        case WM_MOUSEMOVE:
        case WM_MOUSELEAVE: {
            // Kept from before track_hover so that only a real change repaints; a mouse moving
            // within a button already lit causes no drawing.
            const bool was_hot = taken.hot;
            track_hover(hwnd, taken, message);
            const bool changed = was_hot != taken.hot || follows_mouse;
            // `taken` is not touched past here: the call may end the window or the look.
            const LRESULT result = call_next_subclass(hwnd, message, wparam, lparam);
            if (changed) repaint(hwnd);
            return result;
        }
        default:
            break;
    }
    const LRESULT result = call_next_subclass(hwnd, message, wparam, lparam);
    for (const UINT m : redrawn_after) {
        if (m == message) {
            repaint(hwnd);
            break;
        }
    }
    return result;
}

void paint_button(HWND hwnd, HDC dc, const XpColours& c, bool hot) {
    xp_controls::paint_push_button(hwnd, dc, c, hot);
}
void paint_combo(HWND hwnd, HDC dc, const XpColours& c, bool hot) {
    xp_controls::paint_combo(hwnd, dc, c, hot);
}
// These wrappers give the painters the one signature Painter asks for; those whose look does not
// depend on the mouse drop the hot flag.
void paint_list(HWND hwnd, HDC dc, const XpColours& c, bool /*hot*/) {
    xp_controls::paint_combo_list(hwnd, dc, c);
}
void paint_group(HWND hwnd, HDC dc, const XpColours& c, bool /*hot*/) {
    xp_controls::paint_group_box(hwnd, dc, c);
}
void paint_disabled_edit(HWND hwnd, HDC dc, const XpColours& c, bool /*hot*/) {
    xp_controls::paint_disabled_edit(hwnd, dc, c);
}

// Push buttons are taken over completely and group boxes only for painting. Other button types,
// such as check boxes and radio buttons, pass through to the system unchanged.
LRESULT button_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, Taken& taken) {
    if (is_push_button(hwnd))
        return painted_control(hwnd, message, wparam, lparam, taken, paint_button,
                               {BM_SETSTATE, BM_SETSTYLE, WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE,
                                WM_SETTEXT, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                WM_KEYDOWN, WM_KEYUP, WM_CAPTURECHANGED, WM_UPDATEUISTATE});
    if (is_group_box(hwnd) && (message == WM_PAINT || message == WM_PRINTCLIENT))
        return paint_with(hwnd, message, wparam, paint_group, false, false);
    const LRESULT result = call_next_subclass(hwnd, message, wparam, lparam);
    // The group box is painted over what is already there, so the background has to be erased as
    // well, or the old caption would show through the new one.
    if (is_group_box(hwnd) && (message == WM_ENABLE || message == WM_SETTEXT))
        InvalidateRect(hwnd, nullptr, TRUE);
    return result;
}

LRESULT edit_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NCPAINT: {
            // Scroll bars, if any, are the system's to draw.
            LRESULT result = 0;
            // When the system does draw, it goes first, so that the look's frame lands on top of
            // its edge. Without scroll bars its non-client painting is skipped altogether.
            if ((style_of(hwnd) & (WS_VSCROLL | WS_HSCROLL)) != 0)
                result = call_next_subclass(hwnd, message, wparam, lparam);
            xp_controls::paint_edit_frame(hwnd, colours());
            return result;
        }
        case WM_PAINT:
        case WM_PRINTCLIENT:
            // Only a disabled edit box is painted here; an enabled one draws its own text, caret
            // and selection.
            if (IsWindowEnabled(hwnd) == FALSE)
                return paint_with(hwnd, message, wparam, paint_disabled_edit, false);
            break;
        case WM_ENABLE: {
            const LRESULT result = call_next_subclass(hwnd, message, wparam, lparam);
            // RDW_FRAME is needed because the inner line of a sunken frame changes between the
            // field and face colours with the enabled state, and that line is drawn only in
            // WM_NCPAINT.
            RedrawWindow(hwnd, nullptr, nullptr,
                         RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            return result;
        }
        default:
            break;
    }
    return call_next_subclass(hwnd, message, wparam, lparam);
}

LRESULT combo_list_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, Taken& taken) {
    if (message == WM_NCPAINT) {
        const LRESULT result = call_next_subclass(hwnd, message, wparam, lparam);
        xp_controls::paint_combo_list_frame(hwnd, colours());
        return result;
    }
    // Kept away from painted_control because leaving changes nothing in the list's look: its
    // highlight follows the current item, not the hot flag.
    if (message == WM_MOUSELEAVE) return call_next_subclass(hwnd, message, wparam, lparam);
    return painted_control(hwnd, message, wparam, lparam, taken, paint_list,
                           {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, LB_SETCURSEL, LB_SETTOPINDEX,
                            WM_VSCROLL, WM_MOUSEWHEEL, WM_TIMER},
                           true);
}

LRESULT dialog_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            auto* dc = reinterpret_cast<HDC>(wparam);
            SetTextColor(dc, to_colorref(colours().text));
            SetBkColor(dc, to_colorref(colours().face));
            // The dialog paints the background with the returned brush but does not own it; State
            // keeps it until remove_look. The DC's background colour is set to the same face, so
            // the cells behind text do not stand out.
            return reinterpret_cast<LRESULT>(state().face);
        }
        default:
            return call_next_subclass(hwnd, message, wparam, lparam);
    }
}

LRESULT look_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    State& s = state();
    const auto found = s.windows.find(hwnd);
    // WM_NCDESTROY is the last message a window gets. Its entry has to go now, since Windows may
    // reuse the handle for another window, which give_look would then pass over as already taken.
    if (message == WM_NCDESTROY || found == s.windows.end()) {
        if (found != s.windows.end()) s.windows.erase(found);
        remove_subclass(hwnd, look_proc);
        return call_next_subclass(hwnd, message, wparam, lparam);
    }
    Taken& taken = found->second;
    switch (taken.kind) {
        case Kind::button:
            return button_message(hwnd, message, wparam, lparam, taken);
        case Kind::edit:
            return edit_message(hwnd, message, wparam, lparam);
        case Kind::combo:
            // Combo boxes with an edit field, or with a list that is always open, go on to the
            // system's own painting.
            if (!is_drop_down_list(hwnd)) break;
            return painted_control(
                hwnd, message, wparam, lparam, taken, paint_combo,
                {WM_SETFOCUS, WM_KILLFOCUS, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_ENABLE, CB_SETCURSEL,
                 WM_KEYDOWN, WM_CHAR, WM_COMMAND, CB_SHOWDROPDOWN, WM_CAPTURECHANGED, WM_SETFONT});
        case Kind::combo_list:
            return combo_list_message(hwnd, message, wparam, lparam, taken);
        case Kind::dialog:
            return dialog_message(hwnd, message, wparam, lparam);
    }
    return call_next_subclass(hwnd, message, wparam, lparam);
}

void give_look(HWND hwnd) {
    State& s = state();
    const auto kind = kind_of(hwnd);
    // A window can be offered more than once, by the hook, by enumeration and through its combo
    // box; the second offer ends here, so it is not subclassed twice.
    if (!kind || s.windows.count(hwnd) != 0) return;
    if (!add_subclass(hwnd, look_proc)) return;
    // Entered only after subclassing succeeded, so that the map holds no window the look is not
    // attached to.
    s.windows.emplace(hwnd, Taken{*kind});
    if (*kind == Kind::combo) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        // The drop-down list is not a child of its combo box, so EnumChildWindows does not reach
        // it. The call goes one level deep, as a list is not itself a combo. A combo box still
        // being created has no list yet; that list comes through the hook when it is made.
        if (GetComboBoxInfo(hwnd, &info) != FALSE && info.hwndList != nullptr)
            give_look(info.hwndList);
    }
}

LRESULT CALLBACK on_cbt(int code, WPARAM wparam, LPARAM lparam) {
    // This code arrives before the window gets its first messages, so the subclass is in place
    // from the start. Returning the next hook's answer leaves it to the others whether the window
    // may be created.
    if (code == HCBT_CREATEWND) give_look(reinterpret_cast<HWND>(wparam));
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

BOOL CALLBACK take_child(HWND hwnd, LPARAM /*unused*/) {
    give_look(hwnd);
    return TRUE;
}

BOOL CALLBACK take_top_level(HWND hwnd, LPARAM /*unused*/) {
    give_look(hwnd);
    // Reaches children at every depth, so controls inside nested panels are found without
    // recursion here.
    EnumChildWindows(hwnd, take_child, 0);
    return TRUE;
}

BOOL CALLBACK redraw_top_level(HWND hwnd, LPARAM /*unused*/) {
    RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return TRUE;
}

void redraw_thread_windows() { EnumThreadWindows(GetCurrentThreadId(), redraw_top_level, 0); }

// The hook goes first, so that no window joins during the teardown. The map and scheme are cleared
// before the redraw, so the controls come back in the system's look, and the brush is deleted
// last, once no dialog is handed it any more. Does no harm when no look, or only half of one, is
// set up.
void remove_look() {
    State& s = state();
    if (s.hook != nullptr) UnhookWindowsHookEx(s.hook);
    s.hook = nullptr;
    const bool was_on = s.scheme != 0;
    for (const auto& [hwnd, taken] : s.windows) remove_subclass(hwnd, look_proc);
    s.windows.clear();
    s.scheme = 0;
    if (was_on) redraw_thread_windows();
    if (s.face != nullptr) DeleteObject(s.face);
    s.face = nullptr;
}

}  // namespace

// The old look is taken down before the number is checked, so a number that is refused still
// leaves the program in the system's look. Before the platform is initialised nothing is touched.
bool set_xp_look(int scheme) {
    if (!platform::initialised()) return false;
    remove_look();
    if (!xp_scheme_numbered(scheme)) return false;
    State& s = state();
    // Has to come before the brush, whose colour is read through colours() and so depends on the
    // scheme.
    s.scheme = scheme;
    s.face = CreateSolidBrush(to_colorref(colours().face));
    s.hook = SetWindowsHookExW(WH_CBT, on_cbt, nullptr, GetCurrentThreadId());
    if (s.hook == nullptr || s.face == nullptr) {
        remove_look();
        return false;
    }
    // Runs after the hook is in place, so a window created from here on is caught by one or the
    // other.
    EnumThreadWindows(GetCurrentThreadId(), take_top_level, 0);
    redraw_thread_windows();
    return true;
}

}  // namespace kavelo
