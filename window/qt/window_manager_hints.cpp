/*
 * Replaces the Motif hints property of a top-level window through Qt's own xcb connection, so that
 * the window manager is asked for a frame that offers moving and closing alone. The public
 * function needs a connection first and then the property's atom, which the helper looks up by
 * name; lacking either, it returns with the window unchanged.
 */
#include "window_manager_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstring>

namespace kavelo {
namespace {

// The _MOTIF_WM_HINTS property: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorBorder = 1U << 1;
constexpr std::uint32_t kDecorTitle = 1U << 3;
constexpr std::uint32_t kDecorMenu = 1U << 4;

// Waits for a server round trip on each call. The 0 passed below lets the server create the name
// if it is new.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);  // xcb replies are malloc'd
    return result;
}

}  // namespace

void forbid_resizing(QWidget& top_level) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t hints = atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) return;
    // A dialog frame: title, border and system menu; the window moves and closes.
    const std::array<std::uint32_t, 5> value{kHintsFunctions | kHintsDecorations,
                                             kFunctionMove | kFunctionClose,
                                             kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    // Format 32 makes the length a count of 32-bit words: 5, not 20 bytes. winId() creates the
    // native window if there is none yet.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(top_level.winId()), hints, hints, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
    // xcb buffers requests; without the flush the change could sit unsent.
    xcb_flush(connection);
}

}  // namespace kavelo
