/*
 * Runs the message box, the clipboard, the save dialog and the settings store for real and reads
 * the results back through Qt. The calls that open a box return only once it is closed, so each
 * test first queues a zero-delay timer; its callback runs in the box's own event loop, notes what
 * is shown and closes it. Queuing after the call would leave the test waiting. The settings tests
 * turn XDG_CONFIG_HOME to a temporary folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gbk.h"
#include "native_window.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

// What a modal box showed; read from a timer while it is up, then closed.
struct ModalSeen {
    QString title;
    QString text;
    // This and the fields below start at values the test does not expect, so a callback that never
    // filled them in shows up as a failure.
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool application_modal = false;
    bool owned = true;
};

void close_next_modal(ModalSeen& seen) {
    // The callback writes through the reference later, so the caller's ModalSeen must live until
    // the box has closed.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion here leaves only the callback; the test body goes on to its own
        // expectations.
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.icon = box->icon();
        seen.application_modal = box->windowModality() == Qt::ApplicationModal;
        seen.owned = box->parentWidget() != nullptr;
        // Ends the box's event loop, which lets message_box return to the test.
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
        // Read while the box is still up, so the text comes from the key press and not from
        // closing the box.
        copied = QApplication::clipboard()->text();
        box->accept();
    });
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    // Title, text and button row stand between dashed lines, and the button's caption is followed
    // by three spaces.
    EXPECT_EQ(copied, QStringLiteral("---------------------------\n错误！\n"
                                     "---------------------------\n管脚定义重复！\n"
                                     "---------------------------\n确定   \n"
                                     "---------------------------\n"));
}

TEST(Clipboard, CopyTextPutsUnicodeWithItsLineEnds) {
    // The text goes in as GBK and must come out as the same characters, with each \r\n still a
    // pair.
    EXPECT_TRUE(platform::copy_text(gbk("// 共阴段码\r\n0x3F,\r\n")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("// 共阴段码\r\n0x3F,\r\n"));
}

// Answers the next save dialog: what it showed, then `answer` on it.
void answer_save_dialog(QString& title, QString& folder, QString& file,
                        const std::function<void(QFileDialog&)>& answer) {
    // The answer is copied into the callback because this function returns before the timer fires;
    // the three strings are only referred to and must outlive the dialog.
    QTimer::singleShot(0, [&title, &folder, &file, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        const QStringList selected = dialog->selectedFiles();
        // The list can be empty, and front() may not be called on it then.
        file = selected.isEmpty() ? QString() : QFileInfo(selected.front()).fileName();
        answer(*dialog);
    });
}

TEST(SaveDialog, ProposesTheNameInTheLastFolderAndCancelGivesNothing) {
    EXPECT_FALSE(platform::saves_by_download());
    EXPECT_FALSE(platform::offer_download("display.c", "x"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = QDir(dir.path()).filePath(QStringLiteral("显示.c"));
    QString title, folder, file;
    // The proposed name is replaced by a full path in the temporary folder, which also makes that
    // folder the last one used for the second half of the test.
    answer_save_dialog(title, folder, file, [&chosen](QFileDialog& dialog) {
        dialog.selectFile(chosen);
        // QFileDialog's accept() is protected but QDialog's is public and virtual, so the call
        // through the base still reaches the file dialog's own.
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    // The chosen name is not ASCII, so this also checks that the path comes back in UTF-8.
    EXPECT_EQ(platform::choose_save_path(gbk("保存代码"), "display.c"), chosen.toStdString());
    EXPECT_EQ(title, QStringLiteral("保存代码"));
    EXPECT_EQ(file, QStringLiteral("display.c"));

    // Needs the first dialog to have been accepted: the folder noted here is where that one saved,
    // although this call names none.
    answer_save_dialog(title, folder, file, [](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(platform::choose_save_path(gbk("保存代码"), "main.c"), std::nullopt);
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(file, QStringLiteral("main.c"));
}

// $XDG_CONFIG_HOME set for one test, and put back after it.
class SettingsStore : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Kept apart from the value because qgetenv gives an empty array both for an unset
        // variable and for an empty one, and TearDown must tell them apart.
        had_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        before_ = qgetenv("XDG_CONFIG_HOME");
        use(dir_.path());
    }
    void TearDown() override {
        if (had_) {
            qputenv("XDG_CONFIG_HOME", before_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }
    static void use(const QString& folder) { qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit()); }

    QTemporaryDir dir_;

  private:
    bool had_ = false;
    QByteArray before_;
};

TEST_F(SettingsStore, StoredTextLoadsBackFromTheConfigFolder) {
    // Must come before the first store: a name without stored text gives nullopt, not an empty
    // string.
    EXPECT_EQ(platform::load_settings("kavelo-display"), std::nullopt);
    const std::string first = "preset=direct\ntext=12.34\n";
    const std::string second = "preset=shift595\nglyph=H:01110110\n";
    ASSERT_TRUE(platform::store_settings("kavelo-display", first));
    EXPECT_EQ(platform::load_settings("kavelo-display"), first);
    // The second text shares no line with the first, so anything merged or left over from the
    // first would show in the comparison.
    ASSERT_TRUE(platform::store_settings("kavelo-display", second));
    EXPECT_EQ(platform::load_settings("kavelo-display"), second);
    // One file, where the desktop's rules put it, and no temporary one left.
    const QDir folder(dir_.path() + QStringLiteral("/kavelo"));
    // Hidden files are listed too, so a leftover whose name starts with a dot would also break the
    // match.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kavelo-display.conf")});
}

TEST_F(SettingsStore, AFolderThatCannotBeMadeGivesFalse) {
    // A file where the folder should be: no user can write beneath it.
    const QString file = dir_.path() + QStringLiteral("/plain-file");
    {
        // The inner scope closes the file before its path is used as the config folder.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    use(file);
    EXPECT_FALSE(platform::store_settings("kavelo-display", "text=1\n"));
    EXPECT_EQ(platform::load_settings("kavelo-display"), std::nullopt);
}

}  // namespace
}  // namespace kavelo::test
