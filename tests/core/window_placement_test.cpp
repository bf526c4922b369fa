/*
 * Checks how a window frame is centred in a work area: half the spare room is added to the area's
 * left and top, and a frame larger than the area starts at its corner. The second test gives the
 * one-axis calculation values at the limits of int.
 */
#include <gtest/gtest.h>

#include <climits>

#include "window_placement.h"

namespace kavelo {
namespace {

TEST(CentredFrame, SitsInTheMiddleOfTheWorkAreaInWholePixels) {
    struct Case {
        const char* what;
        WorkArea area;
        int width;
        int height;
        FramePosition at;
    };
    // On 1024 x 768 the spare room is 299 by 373, so the halves 149.5 and 186.5 become 149 and
    // 186.
    const Case cases[] = {
        {"the description's frame on 1024 x 768", {0, 0, 1024, 768}, 725, 395, {149, 186}},
        {"a task bar at the bottom", {0, 0, 1920, 1040}, 725, 395, {597, 322}},
        {"a task bar at the left", {62, 0, 1858, 1080}, 725, 395, {628, 342}},
        {"a primary screen right of another", {-1280, -200, 1280, 1024}, 725, 395, {-1003, 114}},
        {"an odd room rounds down", {0, 0, 100, 100}, 97, 96, {1, 2}},
        {"exactly the area's size", {10, 20, 725, 395}, 725, 395, {10, 20}},
        {"larger than the area: its corner stays in", {5, 7, 640, 360}, 725, 395, {5, 7}},
        {"an empty area", {0, 0, 0, 0}, 725, 395, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(centred_frame(c.area, c.width, c.height), c.at) << c.what;
}

TEST(CentredFrame, NeverOverflowsAtTheEdgesOfInt) {
    EXPECT_EQ(centred_start(INT_MAX, INT_MAX, 0), INT_MAX);
    // The room here is INT_MAX - INT_MIN = 2^32 - 1, more than an int holds; its half, 2^31 - 1,
    // added to INT_MIN gives -1.
    EXPECT_EQ(centred_start(INT_MIN, INT_MAX, INT_MIN), -1);
    EXPECT_EQ(centred_start(0, INT_MAX, -INT_MAX), INT_MAX);
    // The frame is larger than the area, so the room is negative and the start is kept instead of
    // moving below INT_MIN.
    EXPECT_EQ(centred_start(INT_MIN, 0, INT_MAX), INT_MIN);
}

}  // namespace
}  // namespace kavelo
