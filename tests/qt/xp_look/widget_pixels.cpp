/*
 * Turns live widgets into images and reads colours from them, so that tests can check what a style
 * really painted.
 */
#include "widget_pixels.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace kavelo::test {

// One fixed pixel format lets whole images be compared with each other.
QImage grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

Rgb rgb_at(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return {c.red(), c.green(), c.blue()};
}

Rgb darkest_in(const QImage& image, const QRect& rect) {
    // Starting from white means that a rectangle wholly outside the image yields white.
    Rgb darkest{255, 255, 255};
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const Rgb c = rgb_at(image, x, y);
            if (c[0] + c[1] + c[2] < darkest[0] + darkest[1] + darkest[2]) {
                darkest = c;
            }
        }
    }
    return darkest;
}

bool show_unfocused(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    // Activating a window may give one of its widgets the focus.
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    return true;
}

}  // namespace kavelo::test
