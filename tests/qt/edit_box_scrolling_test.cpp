// Multi-line boxes lay out a long line as the description asks
// (edit_box_scrolling.h): the designer's code box keeps it on one line and
// shows a horizontal scroll bar; the main window's kind of box wraps it and
// shows no bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "gbk.h"
#include "small_window.h"

namespace kavelo::test {
namespace {

// A code table's line, far wider than the 200-pixel box.
const char* const kLongLine =
    "unsigned char code duan_yin[16]={0x3F,0x06,0x5B,0x4F,0x66,0x6D,0x7D,0x07,0x7F,0x6F,0x77,"
    "0x7C,0x39,0x5E,0x79,0x71};";

Record code_box(bool wrap, bool scroll_bars) {
    Record r = edit_box_record("编辑框", 10, true);
    r.read_only = true;
    r.wrap = wrap;
    r.scroll_bars = scroll_bars;
    r.text = kLongLine;
    return r;
}

int lines_of_first_block(const QPlainTextEdit* box) {
    return box->document()->firstBlock().layout()->lineCount();
}

TEST(EditBoxScrolling, AnUnwrappedBoxKeepsALongLineWholeAndScrollsToItsEnd) {
    SmallWindow w({code_box(false, true)});
    auto* box = qobject_cast<QPlainTextEdit*>(w.widget("编辑框"));
    ASSERT_NE(box, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(lines_of_first_block(box), 1);
    EXPECT_TRUE(box->horizontalScrollBar()->isVisible());
    // One line fits the height: the vertical bar waits until the text needs it.
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    EXPECT_EQ(box->horizontalScrollBar()->value(), 0);

    // The keyboard's End takes the view to the line's end.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(w.handle(), Qt::Key_End);
    EXPECT_EQ(box->horizontalScrollBar()->value(), box->horizontalScrollBar()->maximum());
    EXPECT_GT(box->horizontalScrollBar()->maximum(), 0);

    // A text longer than the box brings the vertical bar.
    w.window().set_text(gbk("编辑框"), std::string(kLongLine) + "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6");
    QApplication::processEvents();
    EXPECT_TRUE(box->verticalScrollBar()->isVisible());
    EXPECT_EQ(lines_of_first_block(box), 1);
}

TEST(EditBoxScrolling, AWrappedBoxBreaksALongLineWithoutBars) {
    for (const bool scroll_bars : {false, true}) {
        SmallWindow w({code_box(true, scroll_bars)});
        auto* box = qobject_cast<QPlainTextEdit*>(w.widget("编辑框"));
        ASSERT_NE(box, nullptr);
        QApplication::processEvents();
        EXPECT_GT(lines_of_first_block(box), 1) << scroll_bars;
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << scroll_bars;
        // The wrapped line is taller than the box: a vertical bar only when asked for.
        EXPECT_EQ(box->verticalScrollBar()->isVisible(), scroll_bars);
    }
}

}  // namespace
}  // namespace kavelo::test
