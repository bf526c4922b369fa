// The window at a device pixel ratio above 1 (QT_SCALE_FACTOR 1.5 and 2, run
// by ctest as window.scaled.*): Qt scales the layout, and the segment
// pictures are drawn for the device, never stretched. At a ratio of 1 the
// tests read the description's own values.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "expectations.h"
#include "expected_controls.h"
#include "qt_window.h"
#include "segment_images.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

// The scale the test was started with (QT_SCALE_FACTOR), 1 without one.
double wanted_scale() {
    const char* given = std::getenv("QT_SCALE_FACTOR");
    return given != nullptr && given[0] != '\0' ? std::atof(given) : 1.0;
}

class ScaledWindow : public WindowTest {
  protected:
    const double scale = wanted_scale();
};

TEST_F(ScaledWindow, TheLayoutIsScaledAndReadsAsDescribed) {
    QWidget* top = qt_top_level(*window);
    EXPECT_DOUBLE_EQ(top->devicePixelRatioF(), scale);
    // The client area on the device.
    const QPixmap shot = top->grab();
    EXPECT_EQ(shot.width(), std::lround(719 * scale));
    EXPECT_EQ(shot.height(), std::lround(363 * scale));
    // What the program reads stays in the description's pixels.
    for (const ExpectedControl& e : kExpectedControls) {
        const QRect g = widget(e.name)->geometry();
        EXPECT_EQ(g, QRect(e.left, e.top, e.width, e.height)) << e.name;
    }
}

TEST_F(ScaledWindow, SegmentsAreDrawnNotStretched) {
    if (scale == 1.0) GTEST_SKIP() << "at a ratio of 1 the picture's own pixels are shown";
    // Down the middle of segment a: the outline along the top, the fill, the
    // outline along the bottom, each a solid colour. A stretched picture
    // would show the blends of neighbouring pixels where they meet.
    const QImage shot = widget("图形按钮1")->grab().toImage();
    ASSERT_EQ(shot.height(), std::lround(13 * scale));
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y) colours.insert(shot.pixel(shot.width() / 2, y));
    EXPECT_LE(colours.size(), 3U);
    EXPECT_EQ(colours.count(qRgb(255, 6, 6)), 1U) << "the lit fill";
}

TEST_F(ScaledWindow, ADrawnSegmentPixelTogglesAWhiteOneDoesNot) {
    click(widget("图形按钮1"), QPoint(35, 6));
    EXPECT_EQ(raised, (std::vector<Raised>{{"toggle_segment", gbk("图形按钮1")}}));
    raised.clear();
    click(widget("图形按钮1"), QPoint(0, 0));
    click(widget("图形按钮8"), QPoint(0, 0));
    EXPECT_TRUE(raised.empty());
    // What the program reads is the 96-DPI picture, byte for byte.
    const Picture lit = window->picture(gbk("图形按钮6"));
    const auto expected = segment_image(SegmentShape::vbar, true);
    EXPECT_TRUE(std::equal(lit.begin(), lit.end(), expected.begin(), expected.end()));
}

// The lines the output box shows each line of its text on.
std::vector<int> shown_lines(const QPlainTextEdit* box) {
    std::vector<int> lines;
    const auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box->document()->documentLayout());
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (layout != nullptr) layout->ensureBlockLayout(block);
        lines.push_back(block.layout() != nullptr ? block.layout()->lineCount() : 0);
    }
    return lines;
}

TEST_F(ScaledWindow, TheOutputBoxBreaksNoLineOfItsTexts) {
    // Each of the six lines stands on one line of the box, as at a ratio of
    // 1, so that the column labels stand over their entries.
    auto* box = qobject_cast<QPlainTextEdit*>(widget("编辑框_常用"));
    ASSERT_NE(box, nullptr);
    const std::vector<int> whole(6, 1);
    EXPECT_EQ(shown_lines(box), whole) << "the text at start";
    // The code table with the longest entries (the reversed wiring), worked
    // out from the reference codes.
    const std::string generated = storm::code_table_text({"7", "6", "5", "4", "3", "2", "1", "0"});
    window->set_text(gbk("编辑框_常用"), gbk(generated));
    EXPECT_EQ(shown_lines(box), whole) << "a generated table";
}

TEST_F(ScaledWindow, LabelsShowTheirWholeText) {
    for (const char* name :
         {"标签1", "标签2", "标签3", "标签4", "标签5", "标签6", "透明标签1", "透明标签8"}) {
        const auto* label = qobject_cast<const QLabel*>(widget(name));
        if (label == nullptr) continue;  // drawn by the shape box's painter
        // The ink of the text, placed as the label's alignment places it. (A
        // full-width colon's advance may pass the edge; its ink does not.)
        const QFontMetricsF metrics(label->font(), label);
        const QRectF ink = metrics.tightBoundingRect(label->text());
        const qreal advance = metrics.horizontalAdvance(label->text());
        const qreal left =
            (label->alignment() & Qt::AlignRight) != 0 ? label->width() - advance : 0;
        EXPECT_GE(left + ink.left(), 0) << name;
        EXPECT_LE(left + ink.right(), label->width()) << name;
        EXPECT_LE(ink.height(), label->height()) << name;
    }
}

}  // namespace
}  // namespace kavelo::test
