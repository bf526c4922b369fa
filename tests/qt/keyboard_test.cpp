#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "qt_window.h"
#include "window_fixture.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using Keyboard = WindowTest;

// Every control that can take the focus, the pin boxes once enabled.
const char* const kFocusControls[] = {
    "按钮_确认",    "按钮_修改",   "编辑框1",         "编辑框8",     "编辑框_共阳2", "编辑框_共阳",
    "编辑框_共阴2", "编辑框_共阴", "按钮_生成断码表", "编辑框_常用", "组合框1",
};

TEST_F(Keyboard, EscClosesFromEveryControl) {
    for (const char* name : kFocusControls) {
        SCOPED_TRACE(name);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qt_top_level(*window)));
        window->set_disabled(gbk("编辑框1"), false);
        window->set_disabled(gbk("编辑框8"), false);
        focus(widget(name));
        QTest::keyClick(window_handle(), Qt::Key_Escape);
        EXPECT_FALSE(qt_top_level(*window)->isVisible());
    }
}

TEST_F(Keyboard, EscWithCtrlOrAltLeavesTheWindowShiftDoesNot) {
    const struct {
        Qt::KeyboardModifiers modifiers;
        bool closes;
    } cases[] = {
        {Qt::ControlModifier, false},
        {Qt::AltModifier, false},
        {Qt::ShiftModifier, true},
    };
    for (const auto& c : cases) {
        window->show();
        focus(widget("按钮_修改"));
        QTest::keyClick(window_handle(), Qt::Key_Escape, c.modifiers);
        EXPECT_EQ(qt_top_level(*window)->isVisible(), !c.closes) << c.modifiers.toInt();
    }
}

// Closes the message box once the box's own loop runs.
void close_box_soon(const std::function<void()>& meanwhile = {}) {
    QTimer::singleShot(0, [meanwhile] {
        if (meanwhile) meanwhile();
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
}

TEST_F(Keyboard, AfterAMessageBoxTheFocusIsBackWhereItWas) {
    focus(widget("按钮_生成断码表"));
    close_box_soon();
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    EXPECT_EQ(qt_top_level(*window)->focusWidget(), widget("按钮_生成断码表"));
    // A control disabled while the box was up cannot have it back: the first
    // of the Tab order gets it, not the next one as Qt would choose.
    focus(widget("按钮_生成断码表"));
    close_box_soon([this] { window->set_disabled(gbk("按钮_生成断码表"), true); });
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    EXPECT_EQ(qt_top_level(*window)->focusWidget(), widget("编辑框_共阴"));
}

TEST_F(Keyboard, EnterMovesNoFocusAndPressesNoButton) {
    for (const char* name : {"按钮_确认", "编辑框_共阴"}) {
        focus(widget(name));
        QTest::keyClick(window_handle(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), widget(name)) << name;
    }
    EXPECT_TRUE(raised.empty());
    // The output box takes Enter as a new line.
    auto* output = qobject_cast<QPlainTextEdit*>(widget("编辑框_常用"));
    focus(output);
    const int lines = output->blockCount();
    QTest::keyClick(window_handle(), Qt::Key_Return);
    EXPECT_EQ(output->blockCount(), lines + 1);
}

TEST_F(Keyboard, SpaceClicksTheFocusedButton) {
    focus(widget("按钮_修改"));
    QTest::keyClick(window_handle(), Qt::Key_Space);
    EXPECT_EQ(raised, (std::vector<Raised>{{"unlock_pin_map", gbk("按钮_修改")}}));
}

TEST_F(Keyboard, PinBoxHoldsOneCharacterTypedOrPasted) {
    window->set_disabled(gbk("编辑框1"), false);
    auto* pin = qobject_cast<QLineEdit*>(widget("编辑框1"));
    focus(pin);
    pin->setCursorPosition(1);
    QTest::keyClick(window_handle(), Qt::Key_5);
    EXPECT_EQ(window->text(gbk("编辑框1")), "0");
    pin->selectAll();
    QTest::keyClick(window_handle(), Qt::Key_5);
    EXPECT_EQ(window->text(gbk("编辑框1")), "5");

    // A paste keeps what fits: the first character when the box is empty or
    // its text is selected, nothing when the box is full.
    QApplication::clipboard()->setText(QStringLiteral("34"));
    pin->setCursorPosition(1);
    QTest::keyClick(window_handle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->text(gbk("编辑框1")), "5");
    pin->selectAll();
    QTest::keyClick(window_handle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->text(gbk("编辑框1")), "3");
    QApplication::clipboard()->setText(QStringLiteral("43"));
    pin->selectAll();
    QTest::keyClick(window_handle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->text(gbk("编辑框1")), "4");
    pin->clear();
    QApplication::clipboard()->setText(QStringLiteral("😀7"));  // a surrogate pair first
    QTest::keyClick(window_handle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->text(gbk("编辑框1")), "?");
    QApplication::clipboard()->setText(QStringLiteral("共"));
    pin->selectAll();
    QTest::keyClick(window_handle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->text(gbk("编辑框1")), gbk("共"));
    // The program's own write is not limited.
    window->set_text(gbk("编辑框1"), "12");
    EXPECT_EQ(window->text(gbk("编辑框1")), "12");
}

// After a program write, undo cannot bring back the old text or a mix.
TEST_F(Keyboard, UndoAfterAProgramWriteKeepsTheWrittenText) {
    window->set_disabled(gbk("编辑框1"), false);
    for (const char* name : {"编辑框_常用", "编辑框1"}) {
        SCOPED_TRACE(name);
        focus(widget(name));
        QTest::keyClick(window_handle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window_handle(), Qt::Key_Delete);
        window->set_text(gbk(name), "9");
        window->append_text(gbk(name), "");
        QTest::keyClick(window_handle(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(window->text(gbk(name)), "9");
    }
}

TEST_F(Keyboard, DisabledPinBoxTakesNoInput) {
    click(widget("编辑框1"), QPoint(12, 10));
    EXPECT_NE(QApplication::focusWidget(), widget("编辑框1"));
    QTest::keyClick(window_handle(), Qt::Key_5);
    EXPECT_EQ(window->text(gbk("编辑框1")), "0");
}

}  // namespace
}  // namespace kavelo::test
