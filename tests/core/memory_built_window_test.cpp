// What the core hands a back end to build: every control of the description
// with its record, in a parent made before it, and nothing shown before the
// window is; the program's writes reach the back end as calls, and raise no
// event.
#include <gtest/gtest.h>

#include <algorithm>

#include "description.h"
#include "expected_controls.h"
#include "memory_main_window.h"
#include "window_system.h"

namespace kavelo::test {
namespace {

using CoreBuiltWindow = MemoryWindowTest;

// Builds the window by hand instead of through open(), because open() also shows it and the state
// before showing is what is checked first.
TEST_F(CoreBuiltWindow, EveryControlAsDescribedEachAfterItsParent) {
    memory::reset();
    initialise_window_system();
    window = Window::build(*main_window_description(), recording_handlers(raised));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(native().shown());
    ASSERT_EQ(native().created().size(), kExpectedControls.size());
    // One mark per control index, set as the creation order is replayed. A control whose parent is
    // not yet marked was made too early.
    std::vector<bool> made(native().controls().size(), false);
    // Index 0 is the window itself, which is not among the created controls but is the parent of
    // the outermost ones.
    made[0] = true;
    for (const std::size_t i : native().created()) {
        EXPECT_TRUE(made.at(native().controls().at(i).parent)) << i;
        made.at(i) = true;
    }
    for (std::size_t i = 0; i < kExpectedControls.size(); ++i) {
        const ExpectedControl& e = kExpectedControls[i];
        SCOPED_TRACE(e.name);
        // The expected table leaves out the window, so its entry i is control i + 1.
        const memory::MemoryWindow::Control& c = native().controls().at(i + 1);
        EXPECT_EQ(c.record.name, gbk(e.name));
        EXPECT_EQ(c.record.kind, e.kind);
        EXPECT_EQ(native().name_of(c.parent), gbk(e.parent));
        EXPECT_EQ(c.geometry.left, e.left);
        EXPECT_EQ(c.geometry.top, e.top);
        EXPECT_EQ(c.geometry.width, e.width);
        EXPECT_EQ(c.geometry.height, e.height);
        EXPECT_EQ(c.visible, (e.flags & V) != 0);
        EXPECT_EQ(c.enabled, (e.flags & D) == 0);
        if (e.kind == ControlKind::picture_button) {
            EXPECT_FALSE(c.picture.empty());
        }
    }
    window->show();
    // Creating the controls is not logged as a write, so showing the window leaves exactly one
    // entry.
    EXPECT_EQ(native().writes(), std::vector<std::string>{"show"});
    EXPECT_TRUE(raised.empty());
}

TEST_F(CoreBuiltWindow, ProgramWritesReachTheBackEndAndRaiseNothing) {
    open(memory::Style::desktop);
    // The log names controls by index, so the expected lines look the index up. The name must
    // exist in the window, as the result is dereferenced directly.
    const auto at = [this](const char* name) {
        return std::to_string(*window->index_of(gbk(name)));
    };
    window->set_property(gbk("组合框1"), prop_current_selection, 3);
    window->set_property(gbk("组合框1"), prop_current_selection, 16);  // past the list: none
    window->set_text(gbk("编辑框_共阴"), "0x3F");
    // The explicit length 3 carries the NUL and the "?" into the call. The append stops at the
    // NUL, so only "!" is added and the text reads "0x3F!" below.
    window->append_text(gbk("编辑框_共阴"), Text("!\0?", 3));
    // The sense is turned round on the way: disabled false is logged as enabled 1.
    window->set_disabled(gbk("编辑框1"), false);
    window->set_property(gbk("标签1"), prop_height, 30);
    // The whole log is compared, so an extra, missing or reordered write fails too. It begins with
    // the "show" that open() caused.
    EXPECT_EQ(native().writes(),
              (std::vector<std::string>{
                  "show", "selection " + at("组合框1") + " 3", "selection " + at("组合框1") + " -1",
                  "text " + at("编辑框_共阴"), "append " + at("编辑框_共阴"),
                  "enabled " + at("编辑框1") + " 1", "geometry " + at("标签1")}));
    // The core's own state must agree with what it sent: the index past the list reads back as -1,
    // not 16.
    EXPECT_EQ(window->current_selection(gbk("组合框1")), -1);
    EXPECT_EQ(window->text(gbk("编辑框_共阴")), "0x3F!");
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace kavelo::test
