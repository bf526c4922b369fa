/*
 * Builds each shape from the canvas's fill, blend and vertical_gradient calls, with single opaque
 * pixels as 1 by 1 fills, so that a wrapping canvas can cut holes into it. Frames, rings and the
 * dotted mark leave the middle of the rectangle alone, and a face painted earlier stays visible
 * there. Blended pixels of the chevron mix with what is already on the canvas, so its background
 * has to be painted first.
 */
#include "xp_look/xp_shapes.h"

#include <array>

#include "xp_look_data.h"

namespace kavelo::xp {
namespace {

struct Point {
    int x;
    int y;
};

void pixel(Canvas& canvas, int x, int y, Rgb colour) { canvas.fill({x, y, x + 1, y + 1}, colour); }

}  // namespace

void square_frame(Canvas& canvas, const PixelRect& r, Rgb colour) {
    if (r.empty()) return;
    // The sides overlap at the corners, which does no harm with opaque fills; a rectangle 1 px
    // high simply gets the same row twice.
    canvas.fill({r.left, r.top, r.right, r.top + 1}, colour);
    canvas.fill({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    canvas.fill({r.left, r.top, r.left + 1, r.bottom}, colour);
    canvas.fill({r.right - 1, r.top, r.right, r.bottom}, colour);
}

void round_frame(Canvas& canvas, const PixelRect& r, Rgb colour, Rgb beneath) {
    // At 4 px the straight part of a side, which starts and stops 2 px from the corners, would
    // have no pixels left; at 5 px it has one.
    if (r.width() < 5 || r.height() < 5) {
        square_frame(canvas, r, colour);
        return;
    }
    const int l = r.left;
    const int t = r.top;
    // rt and b are the last column and row inside r, not the exclusive edges. For r {0, 0, 10, 10}
    // both are 9, and the top line {2, 0, 8, 1} covers columns 2 to 7.
    const int rt = r.right - 1;
    const int b = r.bottom - 1;
    canvas.fill({l + 2, t, rt - 1, t + 1}, colour);
    canvas.fill({l + 2, b, rt - 1, b + 1}, colour);
    canvas.fill({l, t + 2, l + 1, b - 1}, colour);
    canvas.fill({rt, t + 2, rt + 1, b - 1}, colour);
    for (const Point& p :
         std::array<Point, 4>{{{l + 1, t + 1}, {rt - 1, t + 1}, {l + 1, b - 1}, {rt - 1, b - 1}}})
        pixel(canvas, p.x, p.y, colour);
    for (const Point& p : std::array<Point, 4>{{{l, t}, {rt, t}, {l, b}, {rt, b}}})
        pixel(canvas, p.x, p.y, beneath);
    for (const Point& p : std::array<Point, 8>{{{l + 1, t},
                                                {l, t + 1},
                                                {rt - 1, t},
                                                {rt, t + 1},
                                                {l + 1, b},
                                                {l, b - 1},
                                                {rt - 1, b},
                                                {rt, b - 1}}}) {
        // Each canvas blends with its own maths; laid on `beneath` they all agree.
        pixel(canvas, p.x, p.y, beneath);
        canvas.blend(p.x, p.y, colour, data::kSoftCornerAlpha);
    }
}

void ring(Canvas& canvas, const PixelRect& r, Rgb top, Rgb bottom) {
    if (r.width() < 5 || r.height() < 5) return;
    const PixelRect inner = r.inset(1);
    // All four bands take their colours from the rows of the whole inner rectangle, so the shading
    // runs on without a step where a side meets the top or bottom. For r {0, 0, 75, 23} the top
    // band has rows 1 and 2, the sides 3 to 19 and the bottom 20 and 21.
    const Gradient shade{top, bottom, std::nullopt};
    // Top, bottom, left and right bands, each 2 px deep.
    canvas.vertical_gradient({inner.left, inner.top, inner.right, inner.top + 2}, inner, shade);
    canvas.vertical_gradient({inner.left, inner.bottom - 2, inner.right, inner.bottom}, inner,
                             shade);
    canvas.vertical_gradient({inner.left, inner.top + 2, inner.left + 2, inner.bottom - 2}, inner,
                             shade);
    canvas.vertical_gradient({inner.right - 2, inner.top + 2, inner.right, inner.bottom - 2}, inner,
                             shade);
}

void dotted_rect(Canvas& canvas, const PixelRect& r, Rgb colour) {
    if (r.empty()) return;
    // Counted from the corner, the dots stay in step on all four sides.
    const auto dot = [&](int x, int y) {
        // In r {0, 0, 4, 3} the top row gets dots at x 0 and 2, the right side at (3, 1) and the
        // bottom row again at 0 and 2.
        if ((x - r.left + y - r.top) % 2 == 0) pixel(canvas, x, y, colour);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        dot(x, r.bottom - 1);
    }
    // The corner rows are left out, as the loop above has already covered them.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        dot(r.right - 1, y);
    }
}

void down_chevron(Canvas& canvas, const PixelRect& r, Rgb colour) {
    // The dots reach from 4 px left of the centre to 3 px right of it and 2 px up and down. In r
    // {0, 0, 9, 5} the centre is (4, 2), so columns 0 to 7 and rows 0 to 4 are used and the shape
    // just fits.
    if (r.width() < 9 || r.height() < 5) return;
    const int x = (r.left + r.right - 1) / 2;
    const int y = (r.top + r.bottom - 1) / 2;
    // Two 2-px strokes meeting at the bottom point; their slanted edges cover
    // half of each pixel they cross.
    struct Dot {
        int dx;
        int dy;
        bool solid;
    };
    // Offsets from (x, y), mirrored about the line between columns -1 and 0. Each position is
    // listed once, since blending a pixel twice would make it too strong.
    static constexpr std::array<Dot, 26> kDots{{
        {-4, -2, true}, {-3, -2, true},  {-2, -2, false}, {1, -2, false}, {2, -2, true},
        {3, -2, true},  {-4, -1, false}, {-3, -1, true},  {-2, -1, true}, {-1, -1, false},
        {0, -1, false}, {1, -1, true},   {2, -1, true},   {3, -1, false}, {-3, 0, false},
        {-2, 0, true},  {-1, 0, true},   {0, 0, true},    {1, 0, true},   {2, 0, false},
        {-2, 1, false}, {-1, 1, true},   {0, 1, true},    {1, 1, false},  {-1, 2, false},
        {0, 2, false},
    }};
    constexpr int kHalf = 128;
    for (const Dot& d : kDots) {
        if (d.solid)
            pixel(canvas, x + d.dx, y + d.dy, colour);
        else
            canvas.blend(x + d.dx, y + d.dy, colour, kHalf);
    }
}

}  // namespace kavelo::xp
