// The parts of the board model against their data sheets' behaviour, and
// the viewer's turns of the row: the model must be right before it can
// prove anything.
#include <gtest/gtest.h>

#include "board.h"
#include "decoder_138.h"
#include "latch_573.h"
#include "shift_595.h"
#include "viewer.h"

namespace kavelo::board_model {
namespace {

TEST(Parts, DecoderSelectsOneOutputLowOnlyWhenEnabled) {
    for (unsigned y = 0; y < 8; ++y) {
        Decoder138Inputs in;
        in.a = (y & 1U) != 0;
        in.b = (y & 2U) != 0;
        in.c = (y & 4U) != 0;
        EXPECT_EQ(decoder_138(in), 0xFFU & ~(1U << y)) << y;
        for (int gate = 0; gate < 3; ++gate) {
            Decoder138Inputs off = in;
            if (gate == 0) off.g1 = false;
            if (gate == 1) off.g2a = true;
            if (gate == 2) off.g2b = true;
            EXPECT_EQ(decoder_138(off), 0xFFU) << y << " gate " << gate;
        }
    }
}

TEST(Parts, LatchFollowsWhileEnabledAndHoldsAfter) {
    Latch573 latch;
    latch.drive(true, 0x12);
    EXPECT_EQ(latch.q(), 0x12U);
    latch.drive(true, 0x34);
    EXPECT_EQ(latch.q(), 0x34U);
    latch.drive(false, 0x56);
    EXPECT_EQ(latch.q(), 0x34U);
}

// Shifts `bits` MSB first into the chain, one bit per SRCLK rising edge with
// SER set while the clock is low, then pulses RCLK.
void shift_out(Shift595Chain& chain, unsigned bits, unsigned count) {
    for (unsigned k = count; k-- > 0;) {
        const bool bit = ((bits >> k) & 1U) != 0;
        chain.drive(bit, false, false);
        chain.drive(bit, true, false);
        chain.drive(bit, false, false);
    }
    chain.drive(false, false, true);
    chain.drive(false, false, false);
}

TEST(Parts, ShiftChainPutsTheFirstBitInTheFarRegistersQh) {
    Shift595Chain chain(2);
    chain.drive(false, false, false);
    shift_out(chain, 0xA501, 16);
    EXPECT_EQ(chain.outputs(1), 0xA5U);  // shifted first, ends in the far register
    EXPECT_EQ(chain.outputs(0), 0x01U);
    EXPECT_FALSE(chain.raced());
    // Shifting alone does not reach the outputs.
    for (int k = 0; k < 8; ++k) {
        chain.drive(true, false, false);
        chain.drive(true, true, false);
    }
    EXPECT_EQ(chain.outputs(0), 0x01U);
    chain.drive(false, true, false);
    chain.drive(true, false, false);
    chain.drive(false, true, false);
    EXPECT_TRUE(chain.raced());
}

TEST(Parts, TwoLatchBoardLightsTheLatchedDigitOnly) {
    BoardConfig config;
    config.wiring = Wiring::two_latch;
    config.common = Common::cathode;
    config.digits = 2;
    config.digit_order = {0, 1};
    Board board(config);
    Latches ports = kResetLatches;
    auto put = [&](unsigned bus, bool segment_le, bool digit_le) {
        ports[0] = bus;
        ports[2] = 0x3FU | (segment_le ? 0x40U : 0U) | (digit_le ? 0x80U : 0U);
        return board.drive(ports).lit;
    };
    put(0x00, true, false);  // blank segments
    put(0xFD, false, true);  // digit line 1 low: digit 1 on
    EXPECT_EQ(put(0xFD, false, false), (std::vector<unsigned>{0, 0}));
    EXPECT_EQ(put(0x06, true, false), (std::vector<unsigned>{0, 0x06}));
    // The bus changes with both latches closed: nothing follows it.
    EXPECT_EQ(put(0x7F, false, false), (std::vector<unsigned>{0, 0x06}));
}

TEST(Viewer, FlipAndMirrorTurnTheRowAndMoveThePoint) {
    const auto row = text_row("12.34", 4);
    EXPECT_EQ(row_text(row), "12.34");
    // Upright, the pattern is the row itself.
    EXPECT_EQ(physical_pattern(row, {}), (std::vector<unsigned>{0x06, 0xDB, 0x4F, 0x66}));
    // Turned: the viewer's last digit is the part's first, each shape rotated
    // (4 = b c f g becomes e f c g), and the point after the 2 is the dp of
    // the 3, at its top left.
    const Orientation flip{.flip = true};
    const auto flipped = physical_pattern(row, flip);
    EXPECT_EQ(flipped, (std::vector<unsigned>{0x74, 0x79 | 0x80, 0x5B, 0x30}));
    EXPECT_EQ(seen_row(flipped, flip), row);
    // In a mirror: b<->f, c<->e, the order reversed, the point bottom left.
    const Orientation mirror{.mirror = true};
    const auto mirrored = physical_pattern(row, mirror);
    EXPECT_EQ(mirrored, (std::vector<unsigned>{0x72, 0x79 | 0x80, 0x6D, 0x30}));
    EXPECT_EQ(seen_row(mirrored, mirror), row);
    // A dp on the viewer's first digit, moved left of it, is a stray point.
    EXPECT_EQ(row_text(seen_row({0, 0, 0, 0x80}, flip)), ".    ");
}

TEST(Viewer, TextTakesPointsAndPadsWithBlanks) {
    // O has the shape of 0, and a shape is named by the first glyph that has it.
    EXPECT_EQ(row_text(text_row("HELLO", 8)), "HELL0   ");
    EXPECT_EQ(row_text(text_row(".5..", 4)), " .5. . ");
    EXPECT_THROW(text_row("12345", 4), std::invalid_argument);
    EXPECT_THROW(text_row("X", 4), std::invalid_argument);
}

}  // namespace
}  // namespace kavelo::board_model
