// The program's life from start to exit code, as main() runs it: the window
// system brought up, the exit routine registered, the main window built, its
// created event raised and the window shown, the message loop, then the exit
// routine once, the window gone and the window system shut down. On a
// desktop the loop returns when the window has closed; in the browser it
// returns at once and the end comes when the window is closed.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "memory_main_window.h"
#include "program.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using memory::Style;

#ifdef _WIN32
const testing::ExitedWithCode kFaultExit(-1);
#else
const testing::ExitedWithCode kFaultExit(255);
#endif

class ProgramLife : public ::testing::Test {
  protected:
    void TearDown() override {
        register_exit_routine({});
        memory::reset();
    }

    // Runs the program as main() does, with the command line `args`.
    static int run_program(std::vector<std::string> args,
                           const std::function<int()>& start = program_start) {
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return run_window_program(static_cast<int>(args.size()), argv.data(), start);
    }

    // What the user sees of the program while it runs, and does: a segment
    // clicked (the codes are computed), then the window closed.
    struct Seen {
        bool window_shown = false;
        int xp_look = 0;
        bool codes_computed = false;
    };
    static Seen use_and_close() {
        Seen seen;
        Window* w = main_window();
        if (w == nullptr) return seen;
        memory::MemoryWindow& native = memory::memory_window(*w);
        seen.window_shown = native.shown();
        seen.xp_look = memory::platform().xp_look;
        native.click(gbk("图形按钮1"));
        seen.codes_computed = !program_codes().cathode_bits.empty();
        native.close();
        return seen;
    }
};

TEST_F(ProgramLife, OnADesktopTheLoopRunsUntilTheWindowIsClosed) {
    memory::reset(Style::desktop);
    Seen seen;
    memory::platform().in_message_loop = [&seen] { seen = use_and_close(); };
    EXPECT_EQ(run_program({"/opt/kavelo/kavelo", "-style", "windows", "file.txt"}), 0);
    EXPECT_TRUE(seen.window_shown);
    EXPECT_EQ(seen.xp_look, 1);  // the created event's handler
    EXPECT_TRUE(seen.codes_computed);
    // The exit routine (program_exit) has released the codes.
    EXPECT_TRUE(program_codes().cathode_bits.empty());
    EXPECT_EQ(main_window(), nullptr);
    EXPECT_EQ(memory::platform().program_name, "/opt/kavelo/kavelo");
    EXPECT_FALSE(memory::platform().initialised);
    EXPECT_EQ(memory::platform().shut_downs, 1);
}

TEST_F(ProgramLife, InTheBrowserMainReturnsAndClosingTheWindowEndsTheProgram) {
    memory::reset(Style::browser);
    EXPECT_EQ(run_program({"kavelo"}), 0);
    // main() has returned; the window runs on.
    ASSERT_NE(main_window(), nullptr);
    EXPECT_TRUE(memory::platform().initialised);
    const Seen seen = use_and_close();
    EXPECT_TRUE(seen.window_shown);
    EXPECT_EQ(seen.xp_look, 1);
    EXPECT_TRUE(seen.codes_computed);
    EXPECT_TRUE(program_codes().cathode_bits.empty());
    EXPECT_EQ(main_window(), nullptr);
    EXPECT_FALSE(memory::platform().initialised);
    EXPECT_EQ(memory::platform().shut_downs, 1);
}

// A box the user's input brought up holds Esc; once it is answered, Esc
// closes the window and the program ends.
TEST_F(ProgramLife, InTheBrowserEscClosesTheWindowOnceTheBoxIsAnswered) {
    memory::reset(Style::browser);
    ASSERT_EQ(run_program({"kavelo"}), 0);
    ASSERT_NE(main_window(), nullptr);
    memory::MemoryWindow& native = memory::memory_window(*main_window());
    native.click(gbk("按钮_修改"));
    native.type(gbk("编辑框2"), "0");  // b on a's port bit
    native.press_tab();                // from nowhere to the first of the Tab order
    const auto common_cathode = main_window()->index_of(gbk("编辑框_共阴"));
    EXPECT_EQ(native.focused(), common_cathode);
    native.click(gbk("按钮_确认"));
    ASSERT_TRUE(memory::platform().box_up);
    EXPECT_EQ(memory::platform().boxes.back().text, gbk("管脚定义重复！"));
    native.press_escape();
    EXPECT_TRUE(native.shown());
    memory::answer_box();
    EXPECT_EQ(native.focused(), common_cathode);
    native.press_escape(/*ctrl=*/true);
    EXPECT_TRUE(native.shown());
    native.press_escape();
    EXPECT_EQ(main_window(), nullptr);
    EXPECT_FALSE(memory::platform().initialised);
}

// The created event runs once, before the window is shown; the exit routine
// runs once, after the loop, and its slot is then empty; the exit code is
// what the start returned.
TEST_F(ProgramLife, CreatedThenShownThenLoopThenExitRoutineOnce) {
    for (const Style style : {Style::desktop, Style::browser}) {
        SCOPED_TRACE(style == Style::desktop ? "desktop" : "browser");
        memory::reset(style);
        std::vector<Raised> raised;
        bool shown_when_created = true;
        int exits = 0;
        HandlerTable handlers = recording_handlers(raised);
        handlers["main_window_created"] = [&](Window& w, const Text& sender) {
            raised.push_back({"main_window_created", sender});
            shown_when_created = memory::memory_window(w).shown();
        };
        const int code = run_program({"kavelo"}, [&] {
            initialise_window_system();
            register_exit_routine([&exits] { ++exits; });
            Window& w = load_main_window(std::move(handlers));
            EXPECT_EQ(main_window(), &w);
            memory::platform().in_message_loop = [&w] { memory::memory_window(w).close(); };
            EXPECT_EQ(run_message_loop(), 0);
            EXPECT_EQ(exits, 0);
            return 7;
        });
        EXPECT_EQ(code, 7);
        if (style == Style::browser) {
            EXPECT_EQ(exits, 0) << "the window is still up";
            memory::memory_window(*main_window()).close();
        }
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(main_window(), nullptr);
        EXPECT_FALSE(shown_when_created);
        EXPECT_EQ(raised, (std::vector<Raised>{{"main_window_created", gbk("窗口1")}}));
        run_exit_routine();  // the slot is empty now
        EXPECT_EQ(exits, 1);
    }
}

// With no window shown the loop returns at once, on every platform.
TEST_F(ProgramLife, WithoutAWindowTheLoopReturnsAtOnce) {
    for (const Style style : {Style::desktop, Style::browser}) {
        memory::reset(style);
        bool looped = false;
        memory::platform().in_message_loop = [&looped] { looped = true; };
        EXPECT_EQ(run_program({"kavelo"},
                              [] {
                                  initialise_window_system();
                                  return run_message_loop();
                              }),
                  0);
        EXPECT_FALSE(looped);
        EXPECT_FALSE(memory::platform().initialised);
    }
}

TEST_F(ProgramLife, AFatalFaultEndsWithMinusOneWithoutTheExitRoutine) {
    memory::reset(Style::desktop);
    memory::platform().in_message_loop = [] {
        register_exit_routine([] { std::_Exit(4); });
        fatal_fault(9);
    };
    EXPECT_EXIT(run_program({"kavelo"}), kFaultExit, "故障号 9");
    memory::reset(Style::desktop);
    // An exception out of the start is a fault too.
    EXPECT_EXIT(run_program({"kavelo"},
                            []() -> int {
                                initialise_window_system();
                                throw std::runtime_error("start");
                            }),
                kFaultExit, "故障号 0");
}

}  // namespace
}  // namespace kavelo::test
