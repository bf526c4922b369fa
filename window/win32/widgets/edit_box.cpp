#include "widgets/edit_box.h"

#include <string>

#include "edit_box_scrolling.h"
#include "edit_text.h"
#include "gbk.h"
#include "subclass.h"

namespace kavelo {
namespace {

bool is_multi_line(HWND box) { return (GetWindowLongPtrW(box, GWL_STYLE) & ES_MULTILINE) != 0; }

bool control_key_down() {
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0 && (GetKeyState(VK_MENU) & 0x8000) == 0;
}

// Ctrl+A selects the whole text, which the system's edit control does not
// do everywhere.
LRESULT edit_box_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_KEYDOWN:
            if (wparam == 'A' && control_key_down()) {
                SendMessageW(hwnd, EM_SETSEL, 0, -1);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wparam == 0x01) return 0;  // the character of Ctrl+A
            break;
        case WM_NCDESTROY:
            remove_subclass(hwnd, edit_box_proc);
            break;
        default:
            break;
    }
    return call_next_subclass(hwnd, message, wparam, lparam);
}

// A multi-line edit control shows every line end as CR LF.
std::wstring box_content(HWND box, const Text& text) {
    const Text written = written_text(text);
    return from_gbk(is_multi_line(box) ? with_line_ends(written, "\r\n") : written);
}

DWORD style_of(const Record& record) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    // A read-only box still takes the focus, to select and copy.
    if (record.has(flag_focus)) style |= WS_TABSTOP;
    if (record.read_only) style |= ES_READONLY;
    switch (record.align) {
        case HAlign::centre:
            style |= ES_CENTER;
            break;
        case HAlign::right:
            style |= ES_RIGHT;
            break;
        case HAlign::left:
            style |= ES_LEFT;
            break;
    }
    // One line scrolls sideways. Many lines follow the caret downwards and
    // wrap at the right edge unless they scroll sideways too, which is what
    // keeps a multi-line EDIT from wrapping.
    const EditBoxScrolling scrolling = edit_box_scrolling(record);
    if (!record.multi_line) return style | ES_AUTOHSCROLL;
    style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (!scrolling.wraps) style |= ES_AUTOHSCROLL;
    if (scrolling.horizontal_bar) style |= WS_HSCROLL;
    if (scrolling.vertical_bar) style |= WS_VSCROLL;
    return style;
}

}  // namespace

HWND create_edit_box(HWND parent, const Record& record, HFONT font, HINSTANCE instance) {
    HWND box =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style_of(record), record.left, record.top,
                        record.width, record.height, parent, nullptr, instance, nullptr);
    if (box == nullptr) return nullptr;
    if (!add_subclass(box, edit_box_proc)) {
        DestroyWindow(box);
        return nullptr;
    }
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // 0: the largest limit the system has.
    SendMessageW(box, EM_SETLIMITTEXT, static_cast<WPARAM>(record.max_length), 0);
    set_edit_box_text(box, record.text);
    return box;
}

Text edit_box_text(HWND box) {
    const int length = GetWindowTextLengthW(box);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(box, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return to_gbk(text);
}

void set_edit_box_text(HWND box, const Text& text) {
    // WM_SETTEXT is the program's own write: the length limit does not apply.
    SetWindowTextW(box, box_content(box, text).c_str());
    SendMessageW(box, EM_SETSEL, 0, 0);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
    UpdateWindow(box);
}

void append_edit_box_text(HWND box, const Text& text) {
    const std::wstring addition = box_content(box, text);
    const int end = GetWindowTextLengthW(box);
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
    // The limit is lifted for the program's own insertion.
    const LRESULT limit = SendMessageW(box, EM_GETLIMITTEXT, 0, 0);
    SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(addition.c_str()));
    SendMessageW(box, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
    UpdateWindow(box);
}

}  // namespace kavelo
