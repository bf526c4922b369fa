#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "qt_window.h"
#include "window_fixture.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using Keyboard = WindowTest;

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

// The focus coming back to the control that had it is a row of
// tests/contract/native_window.tsv.
TEST_F(Keyboard, AControlDisabledUnderAMessageBoxLeavesTheFocusToTheFirstOfTheTabOrder) {
    // Not the next one, as Qt would choose.
    focus(widget("按钮_生成断码表"));
    close_box_soon([this] { window->set_disabled(gbk("按钮_生成断码表"), true); });
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    EXPECT_EQ(qt_top_level(*window)->focusWidget(), widget("编辑框_共阴"));
}

// What a user types or pastes into a pin box is a row of
// tests/contract/native_window.tsv; this is Qt's UTF-16 under the limit.
TEST_F(Keyboard, APastedSurrogatePairIsOneCharacterOfThePinBox) {
    window->set_disabled(gbk("编辑框1"), false);
    auto* pin = qobject_cast<QLineEdit*>(widget("编辑框1"));
    focus(pin);
    pin->clear();
    QApplication::clipboard()->setText(QStringLiteral("😀7"));  // a surrogate pair first
    QTest::keyClick(window_handle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->text(gbk("编辑框1")), "?");
}

TEST_F(Keyboard, TheProgramsOwnWriteToAPinBoxIsNotLimited) {
    window->set_text(gbk("编辑框1"), "12");
    EXPECT_EQ(window->text(gbk("编辑框1")), "12");
}

// After a program write, undo cannot bring back the old text or a mix (the
// output box's case, written by the program, is a row of
// tests/contract/native_window.tsv).
TEST_F(Keyboard, UndoAfterAProgramWriteKeepsTheWrittenText) {
    window->set_disabled(gbk("编辑框1"), false);
    focus(widget("编辑框1"));
    QTest::keyClick(window_handle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window_handle(), Qt::Key_Delete);
    window->set_text(gbk("编辑框1"), "9");
    window->append_text(gbk("编辑框1"), "");
    QTest::keyClick(window_handle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->text(gbk("编辑框1")), "9");
}

}  // namespace
}  // namespace kavelo::test
