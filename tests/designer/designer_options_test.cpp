/*
 * Checks how the board fields depend on each other. Applying a preset fills them in, and later
 * changes of the digits or the wiring recompute the digit pins and order, as long as these still
 * hold the values that were filled in. Text typed by the user is left as it is.
 */
#include "designer_options.h"

#include <gtest/gtest.h>

namespace kavelo::designer {
namespace {

// The presets as the docs' table of wirings describes them.
TEST(DesignerOptions, PresetFillsTheBoardFields) {
    struct Case {
        std::string_view name;
        board::Common common;
        unsigned digits;
        board::WiringKind wiring;
        std::string_view digit_pins;
        std::string_view digit_order;
    };
    const Case cases[] = {
        {"direct", board::Common::kAnode, 4, board::WiringKind::kDirect, "0123", "0123"},
        {"decoder", board::Common::kCathode, 8, board::WiringKind::kDecoder, "234", "76543210"},
        {"two-latch", board::Common::kCathode, 6, board::WiringKind::kTwoLatch, "", "012345"},
        {"decoder-latch", board::Common::kAnode, 8, board::WiringKind::kDecoderLatch, "567",
         "01234567"},
        {"shift595", board::Common::kAnode, 8, board::WiringKind::kShift595, "", "01234567"},
        {"decoder-enable", board::Common::kAnode, 6, board::WiringKind::kDecoderEnable, "012",
         "012345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignerOptions options;
        // Set beforehand so that the check below shows the preset clearing it, rather than a
        // default that was already false.
        options.flip = true;
        ASSERT_TRUE(apply_preset(options, c.name));
        EXPECT_EQ(options.preset, c.name);
        EXPECT_EQ(options.common, c.common);
        EXPECT_EQ(options.digits, c.digits);
        EXPECT_EQ(options.wiring, c.wiring);
        EXPECT_EQ(options.digit_pins, c.digit_pins);
        EXPECT_EQ(options.digit_order, c.digit_order);
        EXPECT_EQ(options.pins, "01234567");
        EXPECT_FALSE(options.flip);
        EXPECT_EQ(options.crystal, "12");
        EXPECT_EQ(options.refresh, "100");
    }
}

TEST(DesignerOptions, UnknownPresetChangesNothingAndCustomKeepsTheFields) {
    DesignerOptions options;
    EXPECT_FALSE(apply_preset(options, "no-such-board"));
    EXPECT_EQ(options, DesignerOptions{});
    ASSERT_TRUE(apply_preset(options, "decoder"));
    // The empty name is accepted and clears just the preset's name; the board fields keep what
    // decoder put there.
    ASSERT_TRUE(apply_preset(options, ""));
    EXPECT_EQ(options.preset, "");
    EXPECT_EQ(options.digit_order, "76543210");
}

// kavelo-gen: a pin a digit for direct, three inputs for a decoder; the
// preset's order holds for its own wiring only.
TEST(DesignerOptions, UntouchedSelectBoxesFollowTheDigitsAndTheWiring) {
    DesignerOptions options;
    set_digits(options, 6);
    EXPECT_EQ(options.digit_pins, "012345");
    EXPECT_EQ(options.digit_order, "012345");
    // Six digits on direct wiring took six pins; a decoder takes three inputs whatever the number
    // of digits, and the pins shrink to 012.
    set_wiring(options, board::WiringKind::kDecoder);
    EXPECT_EQ(options.digit_pins, "012");
    apply_preset(options, "decoder");
    // The untouched order is cut to the first four of the preset's 76543210.
    set_digits(options, 4);
    EXPECT_EQ(options.digit_order, "7654");
    // Leaving the preset's wiring drops its reversed order too, so the order returns to 0123
    // instead of 7654.
    set_wiring(options, board::WiringKind::kDirect);
    EXPECT_EQ(options.digit_pins, "0123");
    EXPECT_EQ(options.digit_order, "0123");
}

TEST(DesignerOptions, TouchedSelectBoxesStayAsTyped) {
    DesignerOptions options;
    options.digit_pins = "7654";
    options.digit_order = "3210";
    // Neither text is cut to three entries, since both differ from what the options would have
    // filled in.
    set_digits(options, 3);
    EXPECT_EQ(options.digit_pins, "7654");
    EXPECT_EQ(options.digit_order, "3210");
}

}  // namespace
}  // namespace kavelo::designer
