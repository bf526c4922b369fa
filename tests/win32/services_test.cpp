#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "input.h"
#include "message_box_answerer.h"
#include "native_window.h"
#include "win32_window.h"
#include "window_fixture.h"
#include "window_system.h"
#include "xp_look.h"

namespace kavelo::test {
namespace {

TEST(ModalMessageBox, TitleTextOneOkButtonNoIconNoOwnerAndTheWindowWaits) {
    if (!have_display()) GTEST_SKIP() << "no display";
    std::vector<Raised> raised;
    auto window = Window::build(*main_window_description(), recording_handlers(raised));
    ASSERT_NE(window, nullptr);
    window->show();
    SeenBox seen;
    answer_next_box(seen, win32_top_level(*window));
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.title, from_gbk(gbk("错误！")));
    EXPECT_EQ(seen.text, from_gbk(gbk("管脚定义重复！")));
    EXPECT_EQ(seen.ok_caption, from_gbk(gbk("确定")));
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_FALSE(seen.icon);
    EXPECT_EQ(seen.owner, nullptr);
    // Modal for the whole program: its window takes no input meanwhile.
    EXPECT_FALSE(seen.main_window_enabled);
    EXPECT_NE(IsWindowEnabled(win32_top_level(*window)), FALSE);
}

TEST(ModalMessageBox, GivesTheKeyboardBackToTheControlThatHadIt) {
    if (!have_display()) GTEST_SKIP() << "no display";
    std::vector<Raised> raised;
    auto window = Window::build(*main_window_description(), recording_handlers(raised));
    ASSERT_NE(window, nullptr);
    window->show();
    HWND top = win32_top_level(*window);
    HWND confirm = win32_control(*window, gbk("按钮_确认"));
    SetForegroundWindow(top);
    SetFocus(confirm);
    ASSERT_TRUE(pump_until([&] { return GetForegroundWindow() == top && GetFocus() == confirm; }));
    SeenBox seen;
    answer_next_box(seen, top);
    message_box(gbk("管脚定义重复！"), gbk("错误！"));
    ASSERT_TRUE(seen.seen);
    pump(50);
    EXPECT_EQ(GetForegroundWindow(), top);
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), confirm);
}

// The report of a fatal fault is answered by the user, after which the
// process ends; it prints what the report said first.
[[noreturn]] void fault_after_report(int number) {
    static SeenBox seen;
    answer_next_box(seen, nullptr, [](const SeenBox& box) {
        std::fprintf(stderr, "report:%s icon:%d\n", to_gbk(box.text).c_str(), box.icon ? 1 : 0);
        std::fflush(stderr);
    });
    register_exit_routine([] { std::_Exit(4); });  // must not run
    fatal_fault(number);
}

TEST(FatalFault, EndsWithMinusOneAfterTheReportWithoutExitRoutine) {
    if (!have_display()) GTEST_SKIP() << "no display";
    EXPECT_EXIT(fault_after_report(9), testing::ExitedWithCode(-1), "report:.*9.* icon:1");
}

TEST(FatalFault, FailedLookupsEndTheProgram) {
    if (!have_display()) GTEST_SKIP() << "no display";
    const auto lookup = [](int tag, bool edit_box) {
        static SeenBox seen;
        answer_next_box(seen);
        auto description = main_window_description();
        // Give a label a tag, so that the lookup finds a control of another kind.
        for (Record& r : description->records)
            if (r.name == gbk("标签1")) r.tag = "42";
        auto window = Window::build(*description, {});
        const ControlRef found =
            edit_box ? ControlRef{window->find_edit_box_by_tag(tag), ControlKind::edit_box}
                     : window->find_by_tag(tag);
        std::fprintf(stderr, "found %s\n", found.name.c_str());
        std::_Exit(3);
    };
    EXPECT_EXIT(lookup(9, false), testing::ExitedWithCode(-1), "");
    EXPECT_EXIT(lookup(42, true), testing::ExitedWithCode(-1), "");
}

TEST(WindowProgram, RunsCreatedThenLoopThenExitRoutineOnce) {
    if (!have_display()) GTEST_SKIP() << "no display";
    static std::vector<Raised> raised;
    static Window* shown = nullptr;
    raised.clear();
    int exits = 0;
    const int result = run_window_program(0, nullptr, [&] {
        initialise_window_system();
        register_exit_routine([&] { ++exits; });
        Window& w = load_main_window(recording_handlers(raised));
        EXPECT_EQ(main_window(), &w);
        shown = &w;
        // The user presses Esc once the loop runs.
        SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            SetForegroundWindow(win32_top_level(*shown));
            key(VK_ESCAPE);
        });
        const int loop = run_message_loop();
        EXPECT_EQ(loop, 0);
        EXPECT_EQ(exits, 0);
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(main_window(), nullptr);
    EXPECT_EQ(raised, (std::vector<Raised>{{"main_window_created", gbk("窗口1")}}));
    run_exit_routine();  // the slot is empty now
    EXPECT_EQ(exits, 1);
    initialise_window_system();  // for the tests that follow
}

// The window goes while a loop of the system's own runs (here the keyboard
// move of Alt+Space, M), which ends on the quit message and takes it: the
// program's loop ends all the same.
TEST(WindowProgram, LoopEndsWhenTheWindowGoesInsideASystemLoop) {
    if (!have_display()) GTEST_SKIP() << "no display";
    static std::vector<Raised> raised;
    static HWND top = nullptr;
    auto window = Window::build(*main_window_description(), recording_handlers(raised));
    ASSERT_NE(window, nullptr);
    window->show();
    top = win32_top_level(*window);
    SetForegroundWindow(top);
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        // Inside the move loop, which dispatches this thread's timers.
        SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR inner, DWORD) {
            KillTimer(nullptr, inner);
            DestroyWindow(top);
        });
        SendMessageW(top, WM_SYSCOMMAND, SC_MOVE, 0);
    });
    // Should the loop wait for good, this ends it with another code.
    const UINT_PTR watchdog = SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        PostQuitMessage(99);
    });
    EXPECT_EQ(run_message_loop(), 0);
    KillTimer(nullptr, watchdog);
    EXPECT_EQ(IsWindow(top), FALSE);
    pump(10);
}

TEST(WindowProgram, LoopReturnsAtOnceWithoutAWindow) { EXPECT_EQ(run_message_loop(), 0); }

TEST(XpLook, RecordsTheSchemesItKnows) {
    EXPECT_TRUE(set_xp_look(1));
    EXPECT_TRUE(set_xp_look(3));
    EXPECT_FALSE(set_xp_look(0));
    EXPECT_FALSE(set_xp_look(4));
}

}  // namespace
}  // namespace kavelo::test
