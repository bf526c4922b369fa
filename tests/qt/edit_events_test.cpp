// Edit boxes as the designer uses them: the user's edits raise event 1 once
// each and the program's writes none; read-only boxes take the focus and
// copy but refuse input. (A live box's announcement is not seen here: Qt
// sends accessibility events only with a screen reader's bus up.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "gbk.h"
#include "small_window.h"

namespace kavelo::test {
namespace {

const Raised kEdited{"edited", gbk("编辑框")};

class EditEvents : public ::testing::TestWithParam<bool> {};  // multi-line or not

TEST_P(EditEvents, EachUserEditRaisesOneAndTheProgramsWritesNone) {
    SmallWindow w({edit_box_record("编辑框", 10, GetParam())});
    QWidget* box = w.widget("编辑框");
    ASSERT_NE(box, nullptr);
    w.focus(box);

    w.window().set_text(gbk("编辑框"), gbk("初始"));
    w.window().append_text(gbk("编辑框"), "12");
    EXPECT_TRUE(w.take_raised().empty());

    const auto one_event = [&](const char* what) {
        EXPECT_EQ(w.take_raised(), std::vector<Raised>{kEdited}) << what;
    };
    QTest::keyClick(w.handle(), Qt::Key_End);
    EXPECT_TRUE(w.take_raised().empty()) << "a caret move";
    QTest::keyClick(w.handle(), Qt::Key_A);
    one_event("typing");
    QTest::keyClick(w.handle(), Qt::Key_Backspace);
    one_event("Backspace");
    QTest::keyClick(w.handle(), Qt::Key_Home);
    QTest::keyClick(w.handle(), Qt::Key_Delete);
    one_event("Delete");
    QTest::keyClick(w.handle(), Qt::Key_Z, Qt::ControlModifier);
    one_event("undo");
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(w.handle(), Qt::Key_V, Qt::ControlModifier);
    one_event("paste");
    QTest::keyClick(w.handle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.handle(), Qt::Key_X, Qt::ControlModifier);
    one_event("cut");
    EXPECT_EQ(w.window().text(gbk("编辑框")), "");

    // An input method composes without changing the text, then commits once.
    for (const char* letters : {"n", "ni"}) {
        QInputMethodEvent composing(QString::fromLatin1(letters), {});
        QCoreApplication::sendEvent(box, &composing);
    }
    EXPECT_TRUE(w.take_raised().empty()) << "composing";
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你"));
    QCoreApplication::sendEvent(box, &commit);
    one_event("an input method's commit");
    EXPECT_EQ(w.window().text(gbk("编辑框")), gbk("你"));

    w.window().set_text(gbk("编辑框"), "");
    EXPECT_TRUE(w.take_raised().empty()) << "a write after the edits";
}

TEST_P(EditEvents, ReadOnlyTakesTheFocusAndCopiesButRefusesInput) {
    Record record = edit_box_record("编辑框", 10, GetParam());
    record.read_only = true;
    record.text = "0x3F";
    SmallWindow w({record});
    QWidget* box = w.widget("编辑框");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(w.window().native().can_take_focus(1));
    w.focus(box);

    QGuiApplication::clipboard()->setText(QStringLiteral("paste"));
    QTest::keyClick(w.handle(), Qt::Key_X);
    QTest::keyClick(w.handle(), Qt::Key_Delete);
    QTest::keyClick(w.handle(), Qt::Key_V, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你"));
    QCoreApplication::sendEvent(box, &commit);
    EXPECT_EQ(w.window().text(gbk("编辑框")), "0x3F");
    EXPECT_TRUE(w.take_raised().empty());

    // The keyboard selects, and Ctrl+C copies, as in any box.
    QTest::keyClick(w.handle(), Qt::Key_Home);
    QTest::keyClick(w.handle(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(w.handle(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(w.handle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0x"));

    // The program still writes it.
    w.window().set_text(gbk("编辑框"), "0x06");
    EXPECT_EQ(w.window().text(gbk("编辑框")), "0x06");
}

INSTANTIATE_TEST_SUITE_P(Boxes, EditEvents, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "MultiLine" : "OneLine"; });

}  // namespace
}  // namespace kavelo::test
