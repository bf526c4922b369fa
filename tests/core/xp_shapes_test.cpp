// The XP look's shapes on a plain RGBA canvas: no toolkit in the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "xp_look/xp_panels.h"
#include "xp_look/xp_shapes.h"
#include "xp_scheme.h"

namespace kavelo {
namespace {

using xp::PixelRect;

constexpr Rgb kBorder{123, 158, 189};  // scheme 1's control border
// A new canvas is filled with this colour, and a pixel that still has it counts as unwritten. A
// shape that drew in exactly this colour would go unnoticed.
constexpr Rgb kSentinel{1, 2, 3};      // what lay on the canvas before

std::string show(Rgb c) {
    return "RGB(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
           ")";
}

// An RGBA canvas that counts every write outside its pixels instead of making it.
class RgbaCanvas : public xp::Canvas {
  public:
    // Pixels are stored row by row, so pixel (x, y) has the index y * width + x. A canvas of width
    // or height 0 has no pixels.
    RgbaCanvas(int width, int height)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width * height), kSentinel) {}

    // There is no bounds check here: the caller must pass a position inside the canvas.
    Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    int outside() const { return outside_; }
    // Finds stray writes that landed on the canvas but outside r; those beyond the canvas itself
    // show up in outside().
    bool untouched_outside(const PixelRect& r) const {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (!r.contains(x, y) && at(x, y) != kSentinel) return false;
        return true;
    }

    // Right and bottom are exclusive, so an empty or inverted rectangle writes nothing. Pixels off
    // the canvas are counted one by one in put().
    void fill(const PixelRect& r, Rgb colour) override {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) put(x, y, colour);
    }
    void blend(int x, int y, Rgb colour, int alpha) override {
        // Blending reads the old pixel first, so the position has to be checked before at(); the
        // check in put() would come too late.
        if (!inside(x, y)) {
            ++outside_;
            return;
        }
        put(x, y, xp::blend_colour(colour, at(x, y), alpha));
    }
    // The colour of a row depends on its place in span, not in band, so a shape can paint a
    // gradient in slices and the slices still join up.
    void vertical_gradient(const PixelRect& band, const PixelRect& span,
                           const xp::Gradient& gradient) override {
        for (int y = band.top; y < band.bottom; ++y)
            fill({band.left, y, band.right, y + 1},
                 xp::gradient_colour(gradient, y, span.top, span.bottom));
    }

  private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Both axes are tested, not just the index: x equal to the width would otherwise land on the
    // first pixel of the next row.
    void put(int x, int y, Rgb colour) {
        if (inside(x, y))
            pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
        else
            ++outside_;
    }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
    int outside_ = 0;
};

// Strictly between, channel by channel. If a and b agree in one channel nothing lies between them
// there, and the result is false.
bool between(Rgb c, Rgb a, Rgb b) {
    const auto in = [](int v, int x, int y) { return v > std::min(x, y) && v < std::max(x, y); };
    return in(c.r, a.r, b.r) && in(c.g, a.g, b.g) && in(c.b, a.b, b.b);
}

TEST(XpColourMaths, BlendAndGradientEnds) {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    EXPECT_EQ(xp::blend_colour(white, black, 0), black);
    EXPECT_EQ(xp::blend_colour(white, black, 255), white);
    // 255 * 128 / 255 = 128: the opacity runs from 0 to 255, so 128 is slightly more than half.
    EXPECT_EQ(xp::blend_colour(white, black, 128), (Rgb{128, 128, 128}));
    // Out-of-range opacities are held to the ends rather than overflowing a channel.
    EXPECT_EQ(xp::blend_colour(white, black, 400), white);
    EXPECT_EQ(xp::blend_colour(white, black, -5), black);

    // Eleven rows from black to white: the middle row is half way, the ends are the stops.
    const xp::Gradient plain{black, white, std::nullopt};
    // A row is sampled at its middle but divided by the number of rows less one: (5 + 0.5) / 10 of
    // 255 is 140.25, stored as 140.
    EXPECT_EQ(xp::gradient_colour(plain, 5, 0, 11), (Rgb{140, 140, 140}));  // 255 * 5.5 / 10
    // Row 10 would come to 10.5 / 10, past the last stop, and is held to the bottom colour.
    EXPECT_EQ(xp::gradient_colour(plain, 10, 0, 11), white);
    // With a single row, the number of rows less one is 0, so this case cannot go through the same
    // division.
    EXPECT_EQ(xp::gradient_colour(plain, 0, 0, 1), black);  // one row: the top colour
    // With a middle stop the colour reaches it at 80 % of the height.
    const xp::Gradient three{black, black, white};
    // The stops are given as top, bottom, middle. Row 6 lies at 0.65, still above the middle stop
    // at 0.8, so it is on the way from black to white.
    EXPECT_EQ(xp::gradient_colour(three, 6, 0, 11), (Rgb{207, 207, 207}));  // 255 * 0.65 / 0.8
    // Row 8 lies at 0.85, past the middle stop, so it has gone a quarter of the way back from
    // white to black.
    EXPECT_EQ(xp::gradient_colour(three, 8, 0, 11),
              (Rgb{191, 191, 191}));  // 255 * (1 - 0.05 / 0.2)
    EXPECT_EQ(xp::gradient_colour(three, 10, 0, 11), black);
}

TEST(XpShapes, RoundFrameHasLinesStepsSoftPixelsAndCornersOfWhatLiesBeneath) {
    // The face colour is passed as what lies beneath the frame: the corners take it and the soft
    // pixels mix it with the border.
    const Rgb face = xp_colours(XpScheme::Blue).face;
    RgbaCanvas canvas(20, 12);
    const PixelRect r{2, 1, 18, 11};  // right and bottom exclusive: last pixel (17, 10)
    xp::round_frame(canvas, r, kBorder, face);

    EXPECT_EQ(canvas.at(9, 1), kBorder);   // top
    EXPECT_EQ(canvas.at(9, 10), kBorder);  // bottom
    EXPECT_EQ(canvas.at(2, 5), kBorder);   // left
    EXPECT_EQ(canvas.at(17, 5), kBorder);  // right
    // The element type of the list is deduced from the first entry, which is why that one alone
    // spells out std::pair.
    for (const auto& [x, y] : {std::pair{3, 2}, {16, 2}, {3, 9}, {16, 9}})
        EXPECT_EQ(canvas.at(x, y), kBorder) << "step at " << x << "," << y;
    for (const auto& [x, y] : {std::pair{2, 1}, {17, 1}, {2, 10}, {17, 10}})
        EXPECT_EQ(canvas.at(x, y), face) << "corner at " << x << "," << y;
    for (const auto& [x, y] : {std::pair{3, 1}, {2, 2}, {16, 1}, {17, 2}, {3, 10}, {2, 9}})
        EXPECT_TRUE(between(canvas.at(x, y), kBorder, face))
            << "soft pixel at " << x << "," << y << " is " << show(canvas.at(x, y));
    EXPECT_EQ(canvas.at(9, 5), kSentinel) << "the inside is left alone";
    EXPECT_TRUE(canvas.untouched_outside(r));
}

// Whatever the size, every shape stays inside the rectangle it is given.
TEST(XpShapes, NoShapeDrawsOutsideItsRectangleAtAnySize) {
    // The shapes below hold this scheme by reference, so it has to outlive the calls in the loop.
    const XpColours& c = xp_colours(XpScheme::Silver);
    const std::vector<std::pair<const char*, std::function<void(xp::Canvas&, const PixelRect&)>>>
        shapes{
            {"round frame", [&](auto& k, auto& r) { xp::round_frame(k, r, c.border, c.face); }},
            {"square frame", [&](auto& k, auto& r) { xp::square_frame(k, r, c.border); }},
            {"ring", [&](auto& k, auto& r) { xp::ring(k, r, c.hot_ring_top, c.hot_ring_bottom); }},
            {"dotted", [&](auto& k, auto& r) { xp::dotted_rect(k, r, c.text); }},
            {"chevron",
             [&](auto& k, auto& r) {
                 xp::down_chevron(k, r, c.drop_arrow, xp::parts().drop_arrow_width);
             }},
            {"button", [&](auto& k, auto& r) { xp::button_panel(k, r, c, {.ringed = true}); }},
            {"drop", [&](auto& k, auto& r) { xp::drop_button(k, r, c, {.down = true}, c.field); }},
            {"field", [&](auto& k, auto& r) { xp::combo_field(k, r, c, true, c.field); }},
            {"group",
             [&](auto& k, auto& r) {
                 // The opening is fixed in canvas coordinates and does not shrink with the frame.
                 // At 4 x 9 the frame covers columns 2 to 5 and the opening columns 3 to 8, so it
                 // reaches past the right edge.
                 xp::group_frame(k, r, c, PixelRect{3, 0, 9, 6});
             }},
        };
    for (const auto& [name, draw] : shapes) {
        // The sizes include an empty rectangle, a single pixel and ones too narrow or too low for
        // a shape's full detail.
        for (const auto& [w, h] :
             {std::pair{0, 0}, {1, 1}, {4, 9}, {9, 4}, {5, 5}, {9, 5}, {17, 21}}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(w) + "x" + std::to_string(h));
            // Two spare pixels on each side: a small spill lands on the sentinel and is seen by
            // untouched_outside(), a larger one leaves the canvas and is counted.
            RgbaCanvas canvas(w + 4, h + 4);
            const PixelRect r{2, 2, 2 + w, 2 + h};
            draw(canvas, r);
            EXPECT_EQ(canvas.outside(), 0);
            EXPECT_TRUE(canvas.untouched_outside(r));
        }
    }
}

TEST(XpShapes, TheChevronGrowsWithTheWidthItIsGiven) {
    // The data's width at 96 DPI, and as 120, 144 and 192 DPI scale it.
    for (const int width : {8, 10, 12, 16}) {
        SCOPED_TRACE(width);
        RgbaCanvas canvas(40, 40);
        xp::down_chevron(canvas, {0, 0, 40, 40}, kBorder, width);
        // Starts inverted, so the first inked pixel sets all four sides. If nothing is drawn the
        // width stays at -40 and the checks below fail.
        PixelRect inked{40, 40, 0, 0};
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (canvas.at(x, y) == kSentinel) continue;
                // One is added on the right and bottom because those sides are exclusive; width()
                // then counts the inked columns.
                inked = {std::min(inked.left, x), std::min(inked.top, y),
                         std::max(inked.right, x + 1), std::max(inked.bottom, y + 1)};
            }
        }
        EXPECT_EQ(inked.width(), width);
        // Integer division rounds down: widths 8, 10, 12 and 16 give heights 5, 6, 7 and 10.
        EXPECT_EQ(inked.height(), width * 5 / 8);
        // The point stays solid in the middle column.
        EXPECT_EQ(canvas.at(20, 19), kBorder);
    }
}

TEST(XpShapes, DottedRectSetsEveryOtherPixelFromTheCorner) {
    RgbaCanvas canvas(12, 8);
    const Rgb ink{0, 0, 0};
    xp::dotted_rect(canvas, {1, 1, 11, 7}, ink);
    // Fixes which pixels are set; the loops below only show that neighbours differ.
    EXPECT_EQ(canvas.at(1, 1), ink);
    // Exactly one of two neighbours may be inked. From (1, 1) the top row has ink at 1, 3, 5, 7
    // and 9, which leaves (10, 1) clear, so the right side's first ink is at (10, 2): the pattern
    // runs on round the corner.
    for (int x = 1; x < 10; ++x) {
        EXPECT_NE(canvas.at(x, 1) == ink, canvas.at(x + 1, 1) == ink) << "top, x " << x;
        EXPECT_NE(canvas.at(x, 6) == ink, canvas.at(x + 1, 6) == ink) << "bottom, x " << x;
    }
    for (int y = 1; y < 6; ++y) {
        EXPECT_NE(canvas.at(1, y) == ink, canvas.at(1, y + 1) == ink) << "left, y " << y;
        EXPECT_NE(canvas.at(10, y) == ink, canvas.at(10, y + 1) == ink) << "right, y " << y;
    }
    EXPECT_EQ(canvas.at(5, 3), kSentinel);
}

TEST(XpShapes, GroupFrameLeavesTheCaptionsOpeningAlone) {
    const XpColours& c = xp_colours(XpScheme::Blue);
    RgbaCanvas canvas(40, 20);
    // The opening spans rows 0 to 7 and so crosses the frame's top line at row 4, where columns 6
    // to 19 must stay unpainted.
    const PixelRect opening{6, 0, 20, 8};
    xp::group_frame(canvas, {0, 4, 40, 20}, c, opening);
    for (int x = opening.left; x < opening.right; ++x)
        EXPECT_EQ(canvas.at(x, 4), kSentinel) << "opening, x " << x;
    EXPECT_EQ(canvas.at(4, 4), kBorder);
    EXPECT_EQ(canvas.at(25, 4), kBorder);
    EXPECT_EQ(canvas.at(0, 12), kBorder);
}

TEST(XpPanels, ButtonStatesFollowTheScheme) {
    const XpColours& c = xp_colours(XpScheme::Blue);
    const PixelRect r{0, 0, 56, 32};
    // Each state gets a fresh canvas, so nothing from an earlier state can show through in the
    // comparisons.
    const auto paint = [&](xp::ButtonState state) {
        RgbaCanvas canvas(56, 32);
        xp::button_panel(canvas, r, c, state);
        return canvas;
    };
    const RgbaCanvas normal = paint({});
    // Column 28 is the middle, away from the rounded corners. Row 0 is the border, row 1 the first
    // row within it, where a ring would show, and row 30 the last.
    EXPECT_EQ(normal.at(28, 0), kBorder);
    EXPECT_EQ(normal.at(28, 1), (Rgb{255, 255, 255})) << "white at the top";
    const Rgb low = normal.at(28, 30);
    // The sum is below 765 as soon as one channel is below 255, so this asks for a shade without
    // fixing its colour.
    EXPECT_LT(low.r + low.g + low.b, 3 * 255) << "shading darker to the bottom";

    const Rgb hot = paint({.hot = true}).at(28, 1);
    EXPECT_GT(hot.r, hot.b) << "a warm ring under the mouse: " << show(hot);
    const Rgb focus = paint({.ringed = true}).at(28, 1);
    EXPECT_GT(focus.b, focus.r) << "a blue ring with the focus: " << show(focus);
    // The mouse wins over the focus, and a pressed button shows no ring.
    EXPECT_EQ(paint({.hot = true, .ringed = true}).at(28, 1), hot);
    EXPECT_EQ(paint({.down = true, .ringed = true}).at(28, 1), paint({.down = true}).at(28, 1));

    // The mouse is over the button as well, to show that being disabled wins over the hot ring.
    const RgbaCanvas off = paint({.enabled = false, .hot = true});
    EXPECT_NE(off.at(28, 0), kBorder) << "a muted border";
    EXPECT_EQ(off.at(28, 1), off.at(28, 30)) << "a flat face, no ring";
}

TEST(XpPanels, DropButtonShowsItsChevronInTheStatesColour) {
    const XpColours& c = xp_colours(XpScheme::Olive);
    const PixelRect r{0, 0, 17, 20};
    // The same point as in the chevron test: column width / 2 and row height / 2 - 1, which is (8,
    // 9) in 17 x 20 and (20, 19) in 40 x 40.
    const int cx = 8;  // the chevron's solid point: the middle column, one row above the middle
    const int cy = 9;
    for (const auto& [state, arrow] : {std::pair{xp::DropState{}, c.drop_arrow},
                                       {xp::DropState{.down = true}, c.drop_pressed_arrow},
                                       {xp::DropState{.enabled = false}, c.disabled_border}}) {
        RgbaCanvas canvas(17, 20);
        xp::drop_button(canvas, r, c, state, c.field);
        EXPECT_EQ(canvas.at(cx, cy), arrow) << show(canvas.at(cx, cy));
        EXPECT_EQ(canvas.at(0, 0), c.field) << "the corner shows the field";
    }
}

}  // namespace
}  // namespace kavelo
