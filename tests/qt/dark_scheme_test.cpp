// A black colour scheme given as the application's palette: every caption,
// box and segment letter still reads, measured on the window as drawn; the
// default palette keeps the description's and the XP look's own colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <iostream>
#include <map>

#include "qt_window.h"
#include "system_palette.h"
#include "window_fixture.h"
#include "xp_look.h"

namespace kavelo::test {
namespace {

// White on black with a cyan highlight and green grey text, as Windows' black
// high-contrast scheme has them.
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

Rgb rgb(QRgb c) {
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

// What the window shows of a control, as the user sees it (transparent
// labels over what is beneath them).
QImage shot_of(const Window& window, const QWidget* control) {
    QWidget* top = qt_top_level(window);
    const QImage whole = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = whole.devicePixelRatio();
    const QRect at(control->mapTo(top, QPoint(0, 0)), control->size());
    return whole.copy(QRect((at.topLeft() * scale), at.size() * scale));
}

constexpr double kStandsOut = 2;

struct Legibility {
    double contrast = 1;  // of the ink that stands out most, on the background
    // Pixels that stand out from the background: the strokes of smoothed
    // text, thin ones reaching the full contrast only at their middle.
    int ink = 0;
};

// The background is the colour most pixels have; the text's strokes are the
// pixels that differ from it most.
Legibility legibility(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFFU];
    QRgb most = 0;
    int most_count = 0;
    for (const auto& [c, n] : counts)
        if (n > most_count) most = c, most_count = n;
    Legibility seen;
    for (const auto& [c, n] : counts) {
        const double contrast = contrast_ratio(rgb(c), rgb(most));
        if (contrast > seen.contrast) seen.contrast = contrast;
        if (contrast >= kStandsOut) seen.ink += n;
    }
    return seen;
}

class DarkScheme : public WindowTest {
  protected:
    void SetUp() override {
        QApplication::setPalette(black_scheme());
        WindowTest::SetUp();
    }
    void TearDown() override {
        set_xp_look(0);
        WindowTest::TearDown();
        QApplication::setPalette(QPalette());
    }
};

TEST_F(DarkScheme, EveryCaptionBoxAndSegmentLetterReads) {
    // Captions on the face, the letters on the segments' board, the texts the
    // XP look draws (buttons, the list's field) and the boxes' texts, the
    // locked pin box's grey one among them.
    const char* const names[] = {"标签1",           "标签2",     "标签3",     "标签4",
                                 "标签5",           "标签6",     "分组框1",   "透明标签1",
                                 "透明标签5",       "透明标签8", "按钮_确认", "按钮_修改",
                                 "按钮_生成断码表", "组合框1",   "编辑框1",   "编辑框_常用"};
    for (const int look : {0, 1}) {
        SCOPED_TRACE(look != 0 ? "XP look" : "plain");
        if (look != 0) {
            ASSERT_TRUE(set_xp_look(look));
        }
        // Away from the controls that show the focus.
        focus(widget("编辑框_共阴"));
        for (const char* name : names) {
            SCOPED_TRACE(name);
            const Legibility seen = legibility(shot_of(*window, widget(name)));
            std::cout << (look != 0 ? "xp    " : "plain ") << name << " contrast " << seen.contrast
                      << ":1\n";
            EXPECT_GE(seen.contrast, kReadableContrast);
            EXPECT_GE(seen.ink, 10) << "the text is drawn";
        }
    }
}

using DefaultScheme = WindowTest;

// The desktop's own palette leaves the window as the description and the
// XP look paint it.
TEST_F(DefaultScheme, KeepsTheXpLookAndTheDescriptionsColours) {
    ASSERT_TRUE(set_xp_look(1));
    focus(widget("编辑框_共阴"));
    const QImage label = shot_of(*window, widget("标签1"));
    EXPECT_EQ(label.pixel(0, 0) & 0xFFFFFFU, qRgb(236, 233, 216) & 0xFFFFFFU) << "the XP face";
    const QImage box = shot_of(*window, widget("编辑框_共阳"));
    EXPECT_EQ(box.pixel(0, 0) & 0xFFFFFFU, qRgb(123, 158, 189) & 0xFFFFFFU) << "scheme one's frame";
    EXPECT_EQ(box.pixel(3, 3) & 0xFFFFFFU, qRgb(255, 255, 255) & 0xFFFFFFU) << "its white field";
    const QImage pin = shot_of(*window, widget("编辑框1"));
    EXPECT_EQ(pin.pixel(3, 3) & 0xFFFFFFU, qRgb(236, 233, 216) & 0xFFFFFFU) << "locked: the face";
    set_xp_look(0);
}

}  // namespace
}  // namespace kavelo::test
