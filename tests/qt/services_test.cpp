/*
 * Drives modal boxes and the whole program run from outside. A modal box blocks its caller, so
 * each test that opens one first queues a zero-delay timer, which the box's own event loop then
 * runs to inspect and close it. Faults that end the process run in death-test children, where the
 * exit code tells the paths apart: 255 is the expected end, 3 a missing box or description or a
 * misuse that returned, 4 an exit routine that ran.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "gbk.h"
#include "qt_window.h"
#include "window_fixture.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

// What a modal box showed; read from a timer while it is up, then closed.
struct ModalSeen {
    // The defaults are the opposite of what a correct box shows, so if the timer never fills them
    // in, the checks fail instead of passing by accident.
    QString title;
    QString text;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool application_modal = false;
    bool owned = true;
};

// Call it before the box opens, because the call that opens the box does not return until the box
// is closed. `seen` is captured by reference and must outlive the box.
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
        // The clipboard is read while the box is still up, straight after the key press, so
        // nothing else can have replaced its text.
        copied = QApplication::clipboard()->text();
        box->accept();
    });
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    // Title, text and button caption stand between dashed lines, each ended by a newline; the
    // caption also keeps three trailing spaces.
    EXPECT_EQ(copied, QStringLiteral("---------------------------\n错误！\n"
                                     "---------------------------\n管脚定义重复！\n"
                                     "---------------------------\n确定   \n"
                                     "---------------------------\n"));
}

// The report of a fatal fault is closed from a timer, which first prints it.
void fault_after_report(int number) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) std::_Exit(3);
        std::fprintf(stderr, "report:%s\n", box->text().toUtf8().constData());
        box->accept();
    });
    // Exit code 4 makes a wrongly run exit routine visible, since it would replace the expected
    // 255.
    register_exit_routine([] { std::_Exit(4); });  // must not run
    fatal_fault(number);
}

TEST(FatalFault, EndsWithMinusOneAfterTheReportWithoutExitRoutine) {
    // An exit status keeps only the low eight bits, so -1 arrives as 255. The pattern also needs
    // the fault number in the printed box text, which proves that the box was shown first.
    EXPECT_EXIT(fault_after_report(9), testing::ExitedWithCode(255), "report:.*9");
}

TEST(FatalFault, FailedLookupsEndTheProgram) {
    const auto lookup = [](int tag, bool edit_box) {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) std::_Exit(3);
            std::fprintf(stderr, "report:%s\n", box->text().toUtf8().constData());
            box->accept();
        });
        auto description = main_window_description();
        if (!description) std::_Exit(3);
        // Give a label a tag, so that the lookup finds a control of another kind.
        for (Record& r : description->records)
            if (r.name == gbk("标签1")) r.tag = "42";
        auto window = Window::build(*description, {});
        if (edit_box) {
            (void)window->find_edit_box_by_tag(tag);
        } else {
            (void)window->find_by_tag(tag);
        }
    };
    // The report's number separates the two failures: a tag that matches nothing gives 0, while 42
    // finds the label, which is not an edit box, and gives 5.
    EXPECT_EXIT(lookup(9, false), testing::ExitedWithCode(255), "report:.*0");
    EXPECT_EXIT(lookup(42, true), testing::ExitedWithCode(255), "report:.*5");
    EXPECT_EXIT(lookup(0x7fffffff, false), testing::ExitedWithCode(255), "report:.*0");
}

TEST(FatalFault, UnknownControlOrPropertyEndsTheProgram) {
    const auto misuse = [](int which) {
        QTimer::singleShot(0, [] {
            if (auto* box = QApplication::activeModalWidget()) box->close();
        });
        auto window = Window::build(*main_window_description(), {});
        switch (which) {
            case 0:
                (void)window->property(gbk("编辑框9"), prop_text);
                break;
            case 1:
                (void)window->property(gbk("标签1"), prop_text);
                break;
            default:
                window->set_property(gbk("编辑框1"), prop_text, 5);
                break;
        }
        // Reached only if the misuse returned, and then 3 fails the check for 255.
        std::_Exit(3);
    };
    // Each case ends its process, so each one runs in a child of its own.
    for (int which = 0; which < 3; ++which)
        EXPECT_EXIT(misuse(which), testing::ExitedWithCode(255), "") << which;
}

TEST(WindowProgram, RunsCreatedThenLoopThenExitRoutineOnce) {
    std::vector<Raised> raised;
    int exits = 0;
    bool centred = false;
    const int result = run_window_program(0, nullptr, [&] {
        initialise_window_system();
        register_exit_routine([&] { ++exits; });
        HandlerTable handlers = recording_handlers(raised);
        Window& w = load_main_window(std::move(handlers));
        EXPECT_EQ(main_window(), &w);
        // The user closes the window once the loop runs.
        QTimer::singleShot(0, [&w, &centred] {
            // Read inside the running loop, so it tells whether the window was already visible by
            // then.
            centred = qt_top_level(w)->isVisible();
            qt_top_level(w)->close();
        });
        run_message_loop();
        // The loop has returned but the exit routine has not run yet: it runs after this lambda
        // returns, which the count of 1 below confirms.
        EXPECT_EQ(exits, 0);
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(centred);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(main_window(), nullptr);
    // Showing and closing the window must raise nothing beyond the creation event.
    EXPECT_EQ(raised, (std::vector<Raised>{{"main_window_created", gbk("窗口1")}}));
    run_exit_routine();  // the slot is empty now
    EXPECT_EQ(exits, 1);
    // The flag is application-wide; left true, closing the last window in another test could quit
    // the application.
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace
}  // namespace kavelo::test
