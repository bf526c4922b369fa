// What the core does with a window it cannot build and with addresses the
// program itself got wrong. A description that cannot be built is reported to
// the caller; an unknown control, a property its kind lacks, a value of the
// wrong type or a failed lookup is a fault of the program, which ends it
// through fatal_fault: the report, then exit code -1 without the exit routine.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "description.h"
#include "fault_report.h"
#include "memory_main_window.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using memory::Style;

// The report as the memory back end prints it, in UTF-8.
std::string report_of(int number) {
    return "fault report Kavelo: 程序内部错误（故障号 " + std::to_string(number) +
           "），程序将立即结束。";
}

// fatal_fault's exit code -1, as the process's exit status.
#ifdef _WIN32
const testing::ExitedWithCode kFaultExit(-1);
#else
const testing::ExitedWithCode kFaultExit(255);
#endif

// The exit routine must not run after a fault.
void exit_routine_ends_with_4() {
    register_exit_routine([] { std::_Exit(4); });
}

TEST(BuildWindow, UnknownPictureIsABuildFailure) {
    memory::reset();
    initialise_window_system();
    std::string error;
    auto description = main_window_description(&error);
    ASSERT_TRUE(description) << error;
    description->records.back().picture = "hbar_dim";
    EXPECT_EQ(Window::build(*description, {}, &error), nullptr);
    EXPECT_NE(error.find("hbar_dim"), std::string::npos) << error;
}

TEST(BuildWindow, WhatThePlatformCannotCreateIsNamed) {
    const auto description = main_window_description();
    ASSERT_TRUE(description);
    const struct {
        std::size_t fails;
        std::string error;
    } cases[] = {
        {0, gbk("窗口1") + ": the window cannot be created"},
        {3, gbk("标签6") + ": the control cannot be created"},
    };
    for (const auto& c : cases) {
        memory::reset();
        initialise_window_system();
        memory::platform().fail_creation_at = c.fails;
        std::string error;
        EXPECT_EQ(Window::build(*description, {}, &error), nullptr);
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(Window::all().empty());
    }
    memory::reset();
    std::string error;
    EXPECT_EQ(Window::build(*description, {}, &error), nullptr);
    EXPECT_EQ(error, "the window system is not initialised");
}

using WindowFaults = MemoryWindowTest;

// Reads and writes of valid addresses never fail, whatever the control's kind.
TEST_F(WindowFaults, EveryControlHasTheCommonProperties) {
    open(Style::desktop);
    for (const memory::MemoryWindow::Control& c : native().controls()) {
        SCOPED_TRACE(c.record.name);
        const Text name = c.record.name;
        const int left = c.geometry.left;
        window->set_property(name, prop_tag, Text("12"));
        EXPECT_EQ(window->property(name, prop_tag), PropertyValue(Text("12")));
        window->set_property(name, prop_left, left + 1);
        EXPECT_EQ(window->property(name, prop_left), PropertyValue(left + 1));
        window->set_property(name, prop_disabled, true);
        EXPECT_EQ(window->property(name, prop_disabled), PropertyValue(true));
        EXPECT_TRUE(window->record(name)->has(flag_disabled));
        window->set_property(name, prop_visible, false);
        EXPECT_EQ(window->property(name, prop_visible), PropertyValue(false));
    }
    // A negative size is written as 0.
    window->set_property(gbk("编辑框1"), prop_width, -5);
    EXPECT_EQ(window->property(gbk("编辑框1"), prop_width), PropertyValue(0));
}

// The lookup by tag goes through the records in description order.
TEST_F(WindowFaults, LookupByTagFindsPinBoxesDespiteTheirOrder) {
    open(Style::desktop);
    for (int n = 1; n <= 8; ++n) {
        const ControlRef ref = window->find_by_tag(n);
        EXPECT_EQ(ref.name, gbk("编辑框") + std::to_string(n));
        EXPECT_EQ(ref.kind, ControlKind::edit_box);
        EXPECT_EQ(window->find_edit_box_by_tag(n), ref.name);
    }
    // Every empty tag reads as 0, so 0 finds the first record: the window.
    EXPECT_EQ(window->find_by_tag(0).kind, ControlKind::window);
    // A tag written later takes part in the lookup.
    window->set_property(gbk("编辑框1"), prop_tag, Text(" +9z"));
    EXPECT_EQ(window->find_by_tag(9).name, gbk("编辑框1"));
}

TEST_F(WindowFaults, WrongAddressesEndTheProgramAfterTheReport) {
    open(Style::desktop);
    // A label with a tag, so that a lookup finds a control of another kind.
    window->set_property(gbk("标签1"), prop_tag, Text("42"));
    const struct {
        const char* what;
        std::function<void(Window&)> misuse;
        int fault;
    } cases[] = {
        {"an unknown control", [](Window& w) { (void)w.property(gbk("编辑框9"), prop_tag); }, 0},
        {"a label's text", [](Window& w) { (void)w.property(gbk("标签1"), prop_text); }, 0},
        {"an edit box's picture", [](Window& w) { (void)w.property(gbk("编辑框1"), prop_picture); },
         0},
        {"a button's selection",
         [](Window& w) { (void)w.property(gbk("按钮_修改"), prop_current_selection); }, 0},
        {"property 7", [](Window& w) { (void)w.property(gbk("编辑框1"), 7); }, 0},
        {"a write to property 7", [](Window& w) { w.set_property(gbk("编辑框1"), 7, 1); }, 0},
        {"a number for a text", [](Window& w) { w.set_property(gbk("编辑框1"), prop_text, 5); }, 0},
        {"a bool for a place", [](Window& w) { w.set_property(gbk("编辑框1"), prop_left, true); },
         0},
        {"a number for visible", [](Window& w) { w.set_property(gbk("编辑框1"), prop_visible, 1); },
         0},
        {"a text for a picture",
         [](Window& w) { w.set_property(gbk("图形按钮1"), prop_picture, Text("BM")); }, 0},
        {"text appended to a button", [](Window& w) { w.append_text(gbk("按钮_修改"), "x"); }, 0},
        {"a tag no control has", [](Window& w) { (void)w.find_by_tag(9); }, 0},
        {"the largest tag", [](Window& w) { (void)w.find_by_tag(0x7fffffff); }, 0},
        {"an edit box's tag on a label", [](Window& w) { (void)w.find_edit_box_by_tag(42); }, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                exit_routine_ends_with_4();
                c.misuse(*window);
            },
            kFaultExit, report_of(c.fault))
            << c.what;
    }
}

TEST_F(WindowFaults, AFaultInAHandlerEndsTheProgram) {
    HandlerTable handlers;
    handlers["unlock_pin_map"] = [](Window&, const Text&) { throw std::runtime_error("no"); };
    handlers["confirm_pin_map"] = [](Window& w, const Text&) { (void)w.find_by_tag(9); };
    open(Style::browser, std::move(handlers));
    for (const char* button : {"按钮_修改", "按钮_确认"}) {
        EXPECT_EXIT(
            {
                exit_routine_ends_with_4();
                native().click(gbk(button));
            },
            kFaultExit, report_of(0))
            << button;
    }
}

TEST(FatalFault, EndsWithMinusOneAfterTheReportWithoutExitRoutine) {
    memory::reset();
    initialise_window_system();
    EXPECT_EXIT(
        {
            exit_routine_ends_with_4();
            fatal_fault(9);
        },
        kFaultExit, report_of(9));
    // Past the queue of boxes: the report shows while another box is up.
    memory::reset(Style::browser);
    initialise_window_system();
    message_box("up", "Kavelo");
    EXPECT_EXIT(fatal_fault(1), kFaultExit, report_of(1));
    memory::answer_box();
}

// A fault while its report is up, or before there is a window system to show
// one, ends the program at once with a line on standard error.
TEST(FatalFault, WithoutAReportItEndsAtOnce) {
    memory::reset();
    initialise_window_system();
    memory::platform().while_box_up = [](const memory::ShownBox&) { fatal_fault(3); };
    EXPECT_EXIT(fatal_fault(2), kFaultExit, "Kavelo: internal fault 3");
    memory::reset();
    EXPECT_EXIT(message_box("box", "Kavelo"), kFaultExit, "Kavelo: internal fault 0");
    EXPECT_EXIT(load_main_window({}), kFaultExit, "Kavelo: internal fault 0");
}

TEST(FatalFault, AMainWindowThatCannotBeBuiltEndsTheProgram) {
    memory::reset();
    initialise_window_system();
    memory::platform().fail_creation_at = 5;
    EXPECT_EXIT(load_main_window({}), kFaultExit, report_of(0));
    memory::reset();
}

}  // namespace
}  // namespace kavelo::test
