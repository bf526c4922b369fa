/*
 * Makes a black palette for the tests and measures from drawn pixels how well a control reads on
 * it. The control is cut out of a grab of the whole window, and that picture goes to a colour
 * count, which takes the commonest colour as background and rates the others by their contrast to
 * it. No state is kept between calls.
 */
#include "scheme_probe.h"

#include <QWidget>
#include <map>

#include "qt_window.h"
#include "system_palette.h"

namespace kavelo::test {
namespace {

Rgb rgb(QRgb c) {
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

// A pixel of at least this contrast to the background is ink.
constexpr double kStandsOut = 2;

}  // namespace

QPalette black_scheme() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QPalette p;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor ink = group == QPalette::Disabled ? QColor(63, 242, 63) : white;
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button,
                                QPalette::AlternateBase, QPalette::ToolTipBase})
            p.setColor(group, role, black);
        for (const auto role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
              QPalette::ToolTipText, QPalette::Light, QPalette::Midlight, QPalette::Mid,
              QPalette::Dark, QPalette::Shadow})
            p.setColor(group, role, ink);
        p.setColor(group, QPalette::Highlight, QColor(26, 235, 255));
        p.setColor(group, QPalette::HighlightedText, black);
    }
    return p;
}

QImage shot_of(const Window& window, const QWidget* control) {
    QWidget* top = qt_top_level(window);
    const QImage whole = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = whole.devicePixelRatio();
    // The position is in layout units and the grab in device pixels, so both corner and size are
    // scaled: at a ratio of 1.5, a control at (10, 20) is cut from (15, 30).
    const QRect at(control->mapTo(top, QPoint(0, 0)), control->size());
    return whole.copy(QRect((at.topLeft() * scale), at.size() * scale));
}

Legibility legibility(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFFU];
    QRgb most = 0;
    int most_count = 0;
    // The map runs in ascending colour order and only a larger count replaces the choice, so on a
    // tie the lower colour value is the background.
    for (const auto& [c, n] : counts)
        if (n > most_count) most = c, most_count = n;
    // An empty image has no colours to count and keeps the defaults, contrast 1 and no ink.
    Legibility seen;
    for (const auto& [c, n] : counts) {
        const double contrast = contrast_ratio(rgb(c), rgb(most));
        if (contrast > seen.contrast) seen.contrast = contrast;
        if (contrast >= kStandsOut) seen.ink += n;
    }
    return seen;
}

}  // namespace kavelo::test
