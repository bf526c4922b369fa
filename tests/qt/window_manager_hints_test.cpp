// What the main window tells an X11 window manager: a fixed dialog frame that
// moves and closes, and nothing to resize, minimise or maximise. Runs on the
// xcb platform only (ctest runs it under Xvfb).
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "qt_window.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

std::vector<std::uint32_t> property_of(xcb_window_t window, const char* name) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (atom == nullptr) return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom->atom, XCB_ATOM_ANY, 0, 32), nullptr);
    std::free(atom);
    if (reply == nullptr) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::vector<std::uint32_t> values(data, data + xcb_get_property_value_length(reply) / 4);
    std::free(reply);
    return values;
}

using WindowManagerHints = WindowTest;

TEST_F(WindowManagerHints, MainWindowMovesAndClosesButDoesNotResize) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on X11";
    const auto id = static_cast<xcb_window_t>(qt_top_level(*window)->winId());
    QCoreApplication::processEvents();

    // flags, functions, decorations, input mode, status
    const std::vector<std::uint32_t> motif = property_of(id, "_MOTIF_WM_HINTS");
    ASSERT_EQ(motif.size(), 5U);
    constexpr std::uint32_t functions = 1U << 0, decorations = 1U << 1;
    ASSERT_EQ(motif[0] & (functions | decorations), functions | decorations);
    constexpr std::uint32_t resize = 1U << 1, move = 1U << 2, minimise = 1U << 3,
                            maximise = 1U << 4, close = 1U << 5;
    EXPECT_EQ(motif[1] & (resize | minimise | maximise), 0U);
    EXPECT_EQ(motif[1] & (move | close), move | close);
    constexpr std::uint32_t resize_handles = 1U << 2, minimise_button = 1U << 5,
                            maximise_button = 1U << 6, title = 1U << 3, menu = 1U << 4;
    EXPECT_EQ(motif[2] & (resize_handles | minimise_button | maximise_button), 0U);
    EXPECT_EQ(motif[2] & (title | menu), title | menu);

    // WM_NORMAL_HINTS: the minimum (fields 5, 6) and maximum (7, 8) size are both 719 x 363.
    const std::vector<std::uint32_t> size = property_of(id, "WM_NORMAL_HINTS");
    ASSERT_GE(size.size(), 9U);
    EXPECT_EQ((std::vector<std::uint32_t>{size[5], size[6], size[7], size[8]}),
              (std::vector<std::uint32_t>{719, 363, 719, 363}));
}

}  // namespace
}  // namespace kavelo::test
