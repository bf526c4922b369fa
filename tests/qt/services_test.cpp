#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "gbk.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

// What a modal box showed; read from a timer while it is up, then closed.
struct ModalSeen {
    QString title;
    QString text;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool application_modal = false;
    bool owned = true;
};

void close_next_modal(ModalSeen& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.icon = box->icon();
        seen.application_modal = box->windowModality() == Qt::ApplicationModal;
        seen.owned = box->parentWidget() != nullptr;
        box->accept();
    });
}

TEST(MessageBox, TitleTextOneOkButtonNoIcon) {
    ModalSeen seen;
    close_next_modal(seen);
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    EXPECT_EQ(seen.title, QStringLiteral("错误！"));
    EXPECT_EQ(seen.text, QStringLiteral("管脚定义重复！"));
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(seen.application_modal);
    EXPECT_FALSE(seen.owned);
}

TEST(MessageBox, CtrlCCopiesItAsWindowsDoes) {
    QString copied;
    QTimer::singleShot(0, [&copied] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();
        box->accept();
    });
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    EXPECT_EQ(copied, QStringLiteral("---------------------------\n错误！\n"
                                     "---------------------------\n管脚定义重复！\n"
                                     "---------------------------\n确定   \n"
                                     "---------------------------\n"));
}

}  // namespace
}  // namespace kavelo::test
