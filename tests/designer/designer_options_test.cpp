#include "designer_options.h"

#include <gtest/gtest.h>

namespace kavelo::designer {
namespace {

// The two-latch board of the docs' table: common cathode, 6 digits.
TEST(DesignerOptions, PresetFillsTheBoardFields) {
    DesignerOptions options;
    ASSERT_TRUE(apply_preset(options, "two-latch"));
    EXPECT_EQ(options.preset, "two-latch");
    EXPECT_EQ(options.common, board::Common::kCathode);
    EXPECT_EQ(options.digits, 6U);
    EXPECT_EQ(options.wiring, board::WiringKind::kTwoLatch);
    EXPECT_EQ(options.digit_order, "012345");
}

TEST(DesignerOptions, UnknownPresetChangesNothing) {
    DesignerOptions options;
    EXPECT_FALSE(apply_preset(options, "no-such-board"));
    EXPECT_EQ(options, DesignerOptions{});
}

}  // namespace
}  // namespace kavelo::designer
