/*
 * Checks how plan_window turns a flat list of records into a list of controls in creation order,
 * with parents as record indices, picture bytes attached and the client size worked out. Most
 * tests plan the same nested_window(), whose containers stand after their contents, so keeping the
 * record order would fail. The fault test builds its own record lists and requires the exact
 * message for each. Indices in a plan refer to the description's records, with the window at 0.
 */
#include "window_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "segment_images.h"

namespace kavelo {
namespace {

// Sizes and positions keep their defaults, since the plans tested here depend on kind, name,
// parent and picture; nested_window() sets the window's size itself.
Record record(const char* name, ControlKind kind, const char* parent, const char* picture = "") {
    Record r;
    r.name = name;
    r.kind = kind;
    r.parent = parent;
    r.picture = picture;
    return r;
}

// A window whose containers stand after what they hold, one of them inside
// another, as the main window's do.
WindowDescription nested_window() {
    WindowDescription d;
    Record window = record("main", ControlKind::window, "");
    window.width = 725;
    window.height = 395;
    d.records = {
        window,
        record("button", ControlKind::button, "inner"),
        record("inner", ControlKind::shape_box, "outer"),
        record("dot", ControlKind::picture_button, "inner", "dot_on"),
        record("outer", ControlKind::group_box, "main"),
        record("label", ControlKind::label, "main"),
    };
    return d;
}

TEST(WindowPlan, ContainersComeBeforeWhatTheyHoldAndParentsAreIndices) {
    std::string error;
    const auto plan = plan_window(nested_window(), error);
    ASSERT_TRUE(plan) << error;
    std::vector<std::size_t> order;
    std::vector<std::size_t> parents;
    for (const PlannedControl& c : plan->controls) {
        order.push_back(c.index);
        parents.push_back(c.parent);
    }
    // Record 1 sits in 2, which sits in 4, so 4 and 2 are placed before it; 3 follows since its
    // parent is already there, and 5 comes last.
    EXPECT_EQ(order, (std::vector<std::size_t>{4, 2, 1, 3, 5}));
    EXPECT_EQ(parents, (std::vector<std::size_t>{0, 4, 2, 2, 0}));
    EXPECT_EQ(plan->records.size(), 6U);
}

TEST(WindowPlan, PictureButtonsGetTheBytesOfTheirImageAndOthersNone) {
    std::string error;
    const auto plan = plan_window(nested_window(), error);
    ASSERT_TRUE(plan) << error;
    // The picture name dot_on must lead to the dot shape with its flag set to true; record 3 is
    // the one control here that has a picture.
    const auto dot_on = segment_image(SegmentShape::dot, true);
    for (const PlannedControl& c : plan->controls) {
        if (c.index == 3)
            EXPECT_EQ(c.picture, Picture(dot_on.begin(), dot_on.end()));
        else
            EXPECT_TRUE(c.picture.empty()) << c.index;
    }
}

TEST(WindowPlan, ClientAreaIsTheOuterSizeLessTheDialogFrame) {
    std::string error;
    const auto plan = plan_window(nested_window(), error);
    ASSERT_TRUE(plan) << error;
    // 725 x 395 outside: 3 pixels each side, a 26-pixel caption bar.
    EXPECT_EQ(plan->client, (Size{719, 363}));
    // The frame takes 6 pixels of width and 32 of height, so 5 by 31 would give -1 by -1; each
    // side is held at 0 instead.
    EXPECT_EQ(client_size(5, 31), (Size{0, 0}));
    EXPECT_EQ(client_size(0, 0), (Size{0, 0}));
}

TEST(WindowPlan, FaultsNameTheRecord) {
    struct Case {
        const char* what;
        std::vector<Record> records;
        std::string error;
    };
    const Record window = record("main", ControlKind::window, "");
    // An unknown parent, one that cannot hold controls, a control inside itself and a loop share
    // one message. For the loop it names a, the first record that cannot be placed.
    const Case cases[] = {
        {"no records", {}, "the description has no window record"},
        {"a label first",
         {record("label", ControlKind::label, "")},
         "the description has no window record"},
        {"a second window",
         {window, record("other", ControlKind::window, "main")},
         "other: a second window"},
        {"an unknown parent",
         {window, record("label", ControlKind::label, "nowhere")},
         "label: its parent cannot be built"},
        {"a parent that holds nothing",
         {window, record("label", ControlKind::label, "main"),
          record("edit", ControlKind::edit_box, "label")},
         "edit: its parent cannot be built"},
        {"its own parent",
         {window, record("box", ControlKind::group_box, "box")},
         "box: its parent cannot be built"},
        {"containers in a loop",
         {window, record("a", ControlKind::group_box, "b"),
          record("b", ControlKind::shape_box, "a")},
         "a: its parent cannot be built"},
        {"an unknown picture",
         {window, record("dot", ControlKind::picture_button, "main", "dot_half")},
         "dot: unknown picture \"dot_half\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(plan_window(WindowDescription{c.records}, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(WindowPlan, CreationFailureNamesTheControlOrTheWindow) {
    std::string error;
    const auto plan = plan_window(nested_window(), error);
    ASSERT_TRUE(plan) << error;
    // Index 0 is the window and has its own wording; another index names the control's record,
    // here 3 for dot.
    EXPECT_EQ(creation_failure(*plan, 0), "main: the window cannot be created");
    EXPECT_EQ(creation_failure(*plan, 3), "dot: the control cannot be created");
}

}  // namespace
}  // namespace kavelo
