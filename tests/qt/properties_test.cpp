/*
 * Writes text and other properties to controls through the window, then reads them back through
 * the window or straight from the Qt widget. The window speaks GBK bytes while the widgets hold
 * QString, so text is converted on the way in and again on the way out.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "window_fixture.h"

namespace kavelo::test {
namespace {

using Properties = WindowTest;

TEST_F(Properties, TextRoundTripsGbk) {
    const Text samples[] = {
        "", "0x3F", gbk("共阴段码：0x3F"), gbk("“全角”引号和€"), Text("a\tb"),
    };
    // A QLineEdit and a QPlainTextEdit take the same samples. Each write must replace the one
    // before it whole.
    for (const char* box : {"编辑框_共阴", "编辑框_常用"}) {
        for (const Text& sample : samples) {
            window->set_text(gbk(box), sample);
            EXPECT_EQ(window->text(gbk(box)), sample) << box;
        }
    }
    // A multi-line box keeps CR LF line ends.
    window->set_text(gbk("编辑框_常用"), "a\r\nb\r\n");
    EXPECT_EQ(window->text(gbk("编辑框_常用")), "a\r\nb\r\n");
}

TEST_F(Properties, TextGbkCannotHoldReadsAsQuestionMarks) {
    auto* code = qobject_cast<QLineEdit*>(widget("编辑框_共阴"));
    // The key event goes to the window's handle, and Qt passes it on to the focused widget, so the
    // focus must be set first.
    focus(code);
    QTest::sendKeyEvent(QTest::Click, window_handle(), Qt::Key_unknown,
                        QString::fromUtf8("0x\xf0\x9f\x98\x80\xd7\x90"), Qt::NoModifier);
    EXPECT_EQ(code->text().size(), 5);  // the box holds what was typed
    EXPECT_EQ(window->text(gbk("编辑框_共阴")), "0x??");
    // Bytes that are not GBK are shown as replacement characters.
    window->set_text(gbk("编辑框_共阴"), "x\xb9");
    EXPECT_EQ(window->text(gbk("编辑框_共阴")), "x?");
}

TEST_F(Properties, TextEndsAtNul) {
    // The explicit length carries the NUL and "cd" into the Text; a bare literal would end at "ab"
    // and test nothing.
    window->set_text(gbk("编辑框_共阴"), Text("ab\0cd", 5));
    EXPECT_EQ(window->text(gbk("编辑框_共阴")), "ab");
}

TEST_F(Properties, AppendTextGoesToTheEndWithoutUndo) {
    auto* output = qobject_cast<QPlainTextEdit*>(widget("编辑框_常用"));
    window->set_text(gbk("编辑框_常用"), "line1");
    // With the cursor at the start, an append that inserted at the cursor would put the second
    // line before "line1".
    output->moveCursor(QTextCursor::Start);
    window->append_text(gbk("编辑框_常用"), "\r\n" + gbk("第二行"));
    EXPECT_EQ(window->text(gbk("编辑框_常用")), "line1\r\n" + gbk("第二行"));
    EXPECT_TRUE(output->textCursor().atEnd());
    EXPECT_FALSE(output->document()->isUndoAvailable());

    window->set_text(gbk("编辑框_共阳"), "0x");
    window->append_text(gbk("编辑框_共阳"), "C0");
    EXPECT_EQ(window->text(gbk("编辑框_共阳")), "0xC0");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget("编辑框_共阳"))->cursorPosition(), 4);
}

TEST_F(Properties, DisabledAndCommonProperties) {
    const Text pin = gbk("编辑框3");
    EXPECT_EQ(window->property(pin, prop_disabled), PropertyValue(true));
    window->set_disabled(pin, false);
    EXPECT_TRUE(widget("编辑框3")->isEnabled());
    EXPECT_EQ(window->property(pin, prop_disabled), PropertyValue(false));
    EXPECT_FALSE(window->record(pin)->has(flag_disabled));  // the record follows
    window->set_disabled(pin, true);
    EXPECT_FALSE(widget("编辑框3")->isEnabled());

    EXPECT_EQ(window->property(pin, prop_left), PropertyValue(185));
    EXPECT_EQ(window->property(pin, prop_top), PropertyValue(49));
    EXPECT_EQ(window->property(pin, prop_width), PropertyValue(24));
    EXPECT_EQ(window->property(pin, prop_height), PropertyValue(20));
    EXPECT_EQ(window->property(pin, prop_tag), PropertyValue(Text("3")));
    EXPECT_EQ(window->property(pin, prop_visible), PropertyValue(true));
    window->set_property(pin, prop_visible, false);
    // isHidden() reports this widget's own hiding, while isVisible() would also be false under a
    // hidden parent.
    EXPECT_TRUE(widget("编辑框3")->isHidden());
    window->set_property(pin, prop_left, 10);
    window->set_property(pin, prop_width, 30);
    // Left goes from 185 to 10 and width from 24 to 30; top and height must keep their values
    // through both writes.
    EXPECT_EQ(widget("编辑框3")->geometry(), QRect(10, 49, 30, 20));
}

}  // namespace
}  // namespace kavelo::test
