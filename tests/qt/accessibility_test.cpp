// The window as assistive technology reads it through QAccessible: roles,
// Chinese names, the segment buttons' checked state and the message box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "expected_controls.h"
#include "message_box_answerer.h"
#include "segment_images.h"
#include "window_fixture.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using Accessibility = WindowTest;

// Reports a null interface as a failure but still returns it, since ASSERT_NE cannot be used in a
// function that returns a value. The interface belongs to Qt and must not be deleted.
QAccessibleInterface* accessible(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    EXPECT_NE(a, nullptr);
    return a;
}

TEST_F(Accessibility, ControlsHaveRolesAndChineseNames) {
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } expected[] = {
        {"编辑框1", QAccessible::EditableText, "对应P口管脚 a"},
        {"编辑框8", QAccessible::EditableText, "对应P口管脚 dp"},
        {"编辑框_共阴", QAccessible::EditableText, "共阴段码 十六进制"},
        {"编辑框_共阳2", QAccessible::EditableText, "共阳段码 二进制"},
        {"按钮_确认", QAccessible::Button, "确认"},
        {"按钮_生成断码表", QAccessible::Button, "生成断码表"},
        {"组合框1", QAccessible::ComboBox, "显示字符"},
        {"编辑框_常用", QAccessible::EditableText, "生成的段码表"},
        // Two-state, as Qt's AT-SPI bridge can carry it (a Button is a push button there).
        {"图形按钮1", QAccessible::CheckBox, "段 a"},
        {"图形按钮8", QAccessible::CheckBox, "段 dp"},
    };
    for (const auto& e : expected) {
        QAccessibleInterface* a = accessible(widget(e.control));
        ASSERT_NE(a, nullptr) << e.control;
        EXPECT_EQ(a->role(), e.role) << e.control;
        // Qt on Linux reports a combo box's value as its name; the name given
        // is the widget's accessible name all the same, as on Windows.
        if (e.role != QAccessible::ComboBox) {
            EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(e.name)) << e.control;
        }
        EXPECT_EQ(widget(e.control)->accessibleName(), QString::fromUtf8(e.name)) << e.control;
    }
    // The list's current item is its value.
    EXPECT_EQ(accessible(widget("组合框1"))->text(QAccessible::Value), QStringLiteral("8"));
}

// Every control the user operates, from the description's table: a role for
// its kind and a name of its own (the list's reaches AT-SPI through its label).
TEST_F(Accessibility, EveryOperatedControlHasARoleAndAName) {
    int operated = 0;
    for (const ExpectedControl& e : kExpectedControls) {
        QAccessible::Role role = QAccessible::NoRole;
        switch (e.kind) {
            case ControlKind::button:
                role = QAccessible::Button;
                break;
            case ControlKind::edit_box:
                role = QAccessible::EditableText;
                break;
            case ControlKind::combo_box:
                role = QAccessible::ComboBox;
                break;
            case ControlKind::picture_button:
                role = QAccessible::CheckBox;  // all eight are segments
                break;
            default:
                continue;
        }
        SCOPED_TRACE(e.name);
        ++operated;
        QWidget* w = widget(e.name);
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* a = accessible(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), role);
        EXPECT_FALSE(w->accessibleName().isEmpty());
        if (role != QAccessible::ComboBox) {
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
        }
    }
    EXPECT_GT(operated, 0);
}

// Qt on Linux names a combo box by its current item; a screen reader finds
// its label through the labelled-by relation.
TEST_F(Accessibility, TheListIsLabelledByItsLabel) {
    QAccessibleInterface* list = accessible(widget("组合框1"));
    ASSERT_NE(list, nullptr);
    const auto labels = list->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), widget("标签1"));
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("显示字符："));
}

// Every segment can be pressed or toggled by assistive technology, and is
// reached from the keyboard alone (a click does not give it the focus).
TEST_F(Accessibility, SegmentsAreOperatedByTheirActions) {
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "图形按钮" + std::to_string(n);
        QWidget* w = widget(name.c_str());
        EXPECT_EQ(w->focusPolicy(), Qt::TabFocus) << name;
        QAccessibleInterface* a = accessible(w);
        ASSERT_NE(a, nullptr);
        QAccessibleActionInterface* actions = a->actionInterface();
        ASSERT_NE(actions, nullptr) << name;
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        const std::size_t before = raised.size();
        actions->doAction(QAccessibleActionInterface::toggleAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_EQ(raised.size(), before + 2) << name;
        EXPECT_EQ(raised.back(), (Raised{"toggle_segment", gbk(name.c_str())})) << name;
    }
}

TEST_F(Accessibility, SegmentButtonsAreTogglesCheckedWhenLit) {
    // The same interface is read after each picture change. The checked state has to follow the
    // picture on the button, with no click involved.
    QAccessibleInterface* a = accessible(widget("图形按钮2"));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().checkable);
    EXPECT_TRUE(a->state().checked);  // all start lit
    const auto unlit = segment_image(SegmentShape::vbar, false);
    window->set_picture(gbk("图形按钮2"), Picture(unlit.begin(), unlit.end()));
    EXPECT_FALSE(a->state().checked);
    const auto lit = segment_image(SegmentShape::vbar, true);
    window->set_picture(gbk("图形按钮2"), Picture(lit.begin(), lit.end()));
    EXPECT_TRUE(a->state().checked);
    // Other buttons are no toggles.
    EXPECT_FALSE(accessible(widget("按钮_确认"))->state().checkable);
}

const char* start_text(const char* control) {
    for (const ExpectedControl& e : kExpectedControls)
        if (std::string(e.name) == control) return e.text;
    ADD_FAILURE() << control << " is not in the description";
    return "";
}

// Locked, a pin box stays greyed and refuses input, but a screen reader
// reads it: read-only text with its digit, not an unavailable control it
// skips. It takes no focus while locked, as Tab passes it by; unlocked, it
// is editable text again.
TEST_F(Accessibility, LockedPinBoxesAreReadOnlyTextWithTheirDigits) {
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "编辑框" + std::to_string(n);
        SCOPED_TRACE(name);
        QWidget* box = widget(name.c_str());
        ASSERT_FALSE(box->isEnabled()) << "the pin boxes start locked";
        QAccessibleInterface* a = accessible(box);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::EditableText);
        const QAccessible::State s = a->state();
        EXPECT_FALSE(s.disabled);
        EXPECT_TRUE(s.readOnly);
        EXPECT_FALSE(s.editable);
        EXPECT_FALSE(s.focusable);
        const QString digit = QString::fromUtf8(start_text(name.c_str()));
        EXPECT_EQ(a->text(QAccessible::Value), digit);
        QAccessibleTextInterface* text = a->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), digit);
        // Assistive technology cannot write into it either.
        QAccessibleEditableTextInterface* editing = a->editableTextInterface();
        ASSERT_NE(editing, nullptr);
        editing->replaceText(0, 1, QStringLiteral("9"));
        editing->insertText(0, QStringLiteral("9"));
        EXPECT_EQ(a->text(QAccessible::Value), digit);
    }
    // Unlocked, as 修改's handler does it.
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "编辑框" + std::to_string(n);
        SCOPED_TRACE(name);
        window->set_disabled(gbk(name.c_str()), false);
        QAccessibleInterface* a = accessible(widget(name.c_str()));
        ASSERT_NE(a, nullptr);
        const QAccessible::State s = a->state();
        EXPECT_FALSE(s.disabled);
        EXPECT_FALSE(s.readOnly);
        EXPECT_TRUE(s.editable);
        EXPECT_TRUE(s.focusable);
    }
    // Unlocked, a write goes in as typed: within the box's one character.
    QAccessibleEditableTextInterface* editing =
        accessible(widget("编辑框3"))->editableTextInterface();
    ASSERT_NE(editing, nullptr);
    editing->replaceText(0, 1, QStringLiteral("4"));
    EXPECT_EQ(window->text(gbk("编辑框3")), "4");
    editing->insertText(1, QStringLiteral("5"));
    EXPECT_EQ(window->text(gbk("编辑框3")), "4");
    // Another box, disabled, is unavailable as Qt reports it.
    window->set_disabled(gbk("编辑框_共阴"), true);
    EXPECT_TRUE(accessible(widget("编辑框_共阴"))->state().disabled);
}

// What the platform's bridge (AT-SPI) would be handed, caught in its place.
std::vector<std::pair<QObject*, QAccessible::Event>> updates;
void record_update(QAccessibleEvent* event) {
    updates.emplace_back(event->object(), event->type());
}

// Up and Down on the closed list change the choice without opening it: the
// new value must reach a screen reader, which names the list by it.
TEST_F(Accessibility, AChoiceByArrowOnTheClosedListIsAnnounced) {
    QWidget* list = widget("组合框1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    focus(list);
    // Qt hands events on only while its platform bridge is active: a screen
    // reader is listening (on X11 under AT-SPI, or QT_LINUX_ACCESSIBILITY_ALWAYS_ON).
    if (!QAccessible::isActive()) GTEST_SKIP() << "no active accessibility bridge on this platform";
    QAccessible::installUpdateHandler(record_update);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        updates.clear();
        const QString before = accessible(list)->text(QAccessible::Value);
        QTest::keyClick(list, key);
        const QString after = accessible(list)->text(QAccessible::Value);
        EXPECT_NE(after, before) << key;
        const bool announced = std::any_of(updates.begin(), updates.end(), [list](const auto& u) {
            return u.first == list &&
                   (u.second == QAccessible::ValueChanged || u.second == QAccessible::NameChanged);
        });
        EXPECT_TRUE(announced) << key;
    }
    QAccessible::installUpdateHandler(nullptr);
}

// The box is up only while message_box runs, so its details are read in the answerer's callback,
// copied into locals and compared after the call returns.
TEST_F(Accessibility, MessageBoxIsAnAlertWithItsText) {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    MessageBoxAnswerer answerer([&](const MessageBoxAnswerer::Seen&) {
        QWidget* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible()) box = w;
        // Inside the lambda a failed ASSERT leaves just the lambda. The test goes on, and role is
        // then still NoRole, so the checks below fail too.
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(a, nullptr);
        role = a->role();
        name = a->text(QAccessible::Name);
        description = a->text(QAccessible::Description);
    });
    message_box(gbk("管脚定义重复！"), gbk("错误"));
    // Exactly one box must have come up; with none, the locals would hold their starting values.
    ASSERT_EQ(answerer.seen().size(), 1U);
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(name, QStringLiteral("错误"));
    EXPECT_EQ(description, QStringLiteral("管脚定义重复！"));
}

}  // namespace
}  // namespace kavelo::test
