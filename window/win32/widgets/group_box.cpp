#include "widgets/group_box.h"

#include <commctrl.h>

#include "gbk.h"
#include "look.h"
#include "message_params.h"
#include "widgets/container.h"

namespace kavelo {
namespace {

constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK group_box_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    switch (message) {
        case WM_ERASEBKGND: {
            // The frame is drawn over the face colour; the controls inside
            // are clipped out.
            RECT area{};
            GetClientRect(hwnd, &area);
            fill_rect(from_param<HDC>(wparam), area, face_colour());
            return 1;
        }
        case WM_NCHITTEST:
            // The system's group box lets the mouse through to its parent; as
            // a container it is the parent of what lies inside it.
            return HTCLIENT;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A frame takes no click, and so not the focus: the system's
            // button would take it on a press on the frame, or on a disabled
            // control inside, whose clicks come here.
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, group_box_proc, kSubclassId);
            break;
        default: {
            LRESULT result = 0;
            if (forward_to_top_level(hwnd, message, wparam, lparam, result)) return result;
            break;
        }
    }
    return DefSubclassProc(hwnd, message, wparam, lparam);
}

}  // namespace

HWND create_group_box(HWND parent, const Record& record, HINSTANCE instance) {
    HWND box = CreateWindowExW(0, L"BUTTON", from_gbk(record.text).c_str(),
                               WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | BS_GROUPBOX,
                               record.left, record.top, record.width, record.height, parent,
                               nullptr, instance, nullptr);
    if (box != nullptr && SetWindowSubclass(box, group_box_proc, kSubclassId, 0) == FALSE) {
        DestroyWindow(box);
        return nullptr;
    }
    return box;
}

}  // namespace kavelo
