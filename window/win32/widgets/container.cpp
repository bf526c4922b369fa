/*
 * Relays a fixed set of child-control messages synchronously, so that the child gets the top-level
 * window's answer as its own.
 */
#include "widgets/container.h"

namespace kavelo {

bool forward_to_top_level(HWND container, UINT message, WPARAM wparam, LPARAM lparam,
                          LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
            break;
        default:
            return false;
    }
    HWND top = GetAncestor(container, GA_ROOT);
    // A container that is its own root would send the message back to itself without end.
    if (top == nullptr || top == container) return false;
    result = SendMessageW(top, message, wparam, lparam);
    return true;
}

}  // namespace kavelo
