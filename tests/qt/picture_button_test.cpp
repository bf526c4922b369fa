#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>

#include "segment_images.h"
#include "widgets/picture_button.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

// Counts the events of one type that reach a widget.
class EventCounter : public QObject {
  public:
    EventCounter(QObject* target, QEvent::Type type) : type_(type) {
        target->installEventFilter(this);
    }
    int count = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == type_) ++count;
        return false;
    }

  private:
    QEvent::Type type_;
};

Picture bytes(SegmentShape shape, bool lit) {
    const auto image = segment_image(shape, lit);
    return {image.begin(), image.end()};
}

using SegmentButtons = WindowTest;

TEST_F(SegmentButtons, PicturesStartLitAndReadBackAsCopies) {
    const struct {
        const char* name;
        SegmentShape shape;
    } buttons[] = {{"图形按钮1", SegmentShape::hbar}, {"图形按钮2", SegmentShape::vbar},
                   {"图形按钮3", SegmentShape::vbar}, {"图形按钮4", SegmentShape::hbar},
                   {"图形按钮5", SegmentShape::vbar}, {"图形按钮6", SegmentShape::vbar},
                   {"图形按钮7", SegmentShape::hbar}, {"图形按钮8", SegmentShape::dot}};
    for (const auto& b : buttons) {
        Picture picture = window->picture(gbk(b.name));
        EXPECT_TRUE(is_lit_image(picture, b.shape)) << b.name;
        picture.at(100) ^= 0xFFU;  // the window's copy stays as it was
        EXPECT_TRUE(is_lit_image(window->picture(gbk(b.name)), b.shape)) << b.name;
    }
}

TEST_F(SegmentButtons, PictureWriteRecomputesShapeAndRedrawsAtOnce) {
    auto* dp = qobject_cast<PictureButton*>(widget("图形按钮8"));
    ASSERT_NE(dp, nullptr);
    const EventCounter paints(dp, QEvent::Paint);
    window->set_picture(gbk("图形按钮8"), bytes(SegmentShape::dot, false));
    EXPECT_GE(paints.count, 1);  // drawn before the write returned
    EXPECT_EQ(window->picture(gbk("图形按钮8")), bytes(SegmentShape::dot, false));
    // Dot row 11 covers columns 2 .. 11; the corners are white.
    EXPECT_TRUE(dp->mask().contains(QPoint(11, 11)));
    EXPECT_FALSE(dp->mask().contains(QPoint(12, 11)));
    EXPECT_FALSE(dp->mask().contains(QPoint(0, 0)));
    EXPECT_EQ(dp->grab().toImage().pixel(6, 6), qRgb(255, 230, 230));  // the unlit fill

    // An empty picture has no shape: its clicks reach the shape box.
    window->set_picture(gbk("图形按钮8"), Picture{});
    EXPECT_TRUE(window->picture(gbk("图形按钮8")).empty());
    click(dp, QPoint(6, 6));
    // Bytes that are no picture behave the same, and read back unchanged.
    window->set_picture(gbk("图形按钮8"), Picture{'B', 'M', 1, 2, 3});
    EXPECT_EQ(window->picture(gbk("图形按钮8")), (Picture{'B', 'M', 1, 2, 3}));
    click(dp, QPoint(6, 6));
    EXPECT_TRUE(raised.empty());

    window->set_picture(gbk("图形按钮8"), bytes(SegmentShape::dot, true));
    click(dp, QPoint(6, 6));
    EXPECT_EQ(raised, (std::vector<Raised>{{"toggle_segment", gbk("图形按钮8")}}));
}

}  // namespace
}  // namespace kavelo::test
