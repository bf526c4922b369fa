// A black colour scheme given as the application's palette: every caption,
// box and segment letter still reads, measured on the window as drawn; the
// default palette keeps the description's and the XP look's own colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <iostream>

#include "scheme_probe.h"
#include "system_palette.h"
#include "window_fixture.h"
#include "xp_look.h"

namespace kavelo::test {
namespace {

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
