/*
 * Draws simple shapes on a GDI device context, exact to the pixel: fills, frames, gradients,
 * rings, focus dots and a chevron. Solid areas are built from fill, one row or edge at a time, and
 * single pixels are set directly. Mixed colours come from one interpolation, between, which serves
 * both blending and gradients. Shapes too small for their pattern are skipped or, for the rounded
 * frame, drawn square. No state is kept here, and fill puts back the background colour it borrows.
 */
#include "xp_look/xp_paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kavelo::xp_paint {
namespace {

int width(const RECT& r) { return r.right - r.left; }
int height(const RECT& r) { return r.bottom - r.top; }

// Rounds to the nearest value instead of cutting off: halfway from 0 to 255 is 127.5 and gives
// 128. It works downwards as well, as b - a may be negative.
int mix(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

COLORREF between(COLORREF a, COLORREF b, double t) {
    return RGB(mix(GetRValue(a), GetRValue(b), t), mix(GetGValue(a), GetGValue(b), t),
               mix(GetBValue(a), GetBValue(b), t));
}

// The colour of row y of a gradient running over [top, bottom), taken at the
// row's middle as a smooth gradient would be.
COLORREF gradient_at(int y, int top, int bottom, COLORREF from, COLORREF to,
                     std::optional<COLORREF> mid) {
    const int span = bottom - top - 1;
    // For 11 rows the span is 10: the first row gets 0.05, the tenth 0.95, and the last would get
    // 1.05 and is held at 1. A single row has a span of 0 and takes the first colour, which avoids
    // dividing by zero.
    const double t = span > 0 ? std::clamp((y - top + 0.5) / span, 0.0, 1.0) : 0.0;
    if (!mid) return between(from, to, t);
    constexpr double kMidAt = 0.8;
    // Each part is stretched to its own 0 to 1: t = 0.4 is halfway from the first colour to the
    // middle one, and t = 0.9 is halfway from there to the last.
    return t <= kMidAt ? between(from, *mid, t / kMidAt)
                       : between(*mid, to, (t - kMidAt) / (1.0 - kMidAt));
}

// Paints the rows of band but takes their shade from span, so separate pieces of one shape line up
// as if cut from a single gradient.
void fill_rows(HDC dc, const RECT& band, const RECT& span, COLORREF top, COLORREF bottom) {
    for (int y = band.top; y < band.bottom; ++y)
        fill(dc, {band.left, y, band.right, y + 1},
             gradient_at(y, span.top, span.bottom, top, bottom, std::nullopt));
}

}  // namespace

COLORREF colour(Rgb rgb) { return RGB(rgb.r, rgb.g, rgb.b); }

COLORREF blend(COLORREF over, COLORREF beneath, int alpha) {
    return between(beneath, over, alpha / 255.0);
}

void fill(HDC dc, const RECT& r, COLORREF c) {
    // An empty or inverted rectangle draws nothing, so callers may pass edges that have shrunk
    // away.
    if (width(r) <= 0 || height(r) <= 0) return;
    // ETO_OPAQUE fills with the background colour, without a brush to free.
    const COLORREF before = SetBkColor(dc, c);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    SetBkColor(dc, before);
}

void square_frame(HDC dc, const RECT& r, COLORREF c) {
    if (width(r) <= 0 || height(r) <= 0) return;
    fill(dc, {r.left, r.top, r.right, r.top + 1}, c);
    fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, c);
    fill(dc, {r.left, r.top, r.left + 1, r.bottom}, c);
    fill(dc, {r.right - 1, r.top, r.right, r.bottom}, c);
}

void round_frame(HDC dc, const RECT& r, COLORREF c, COLORREF beneath) {
    // At 5 pixels each straight edge is down to one pixel between its corners; below that there is
    // no room for the rounding.
    if (width(r) < 5 || height(r) < 5) {
        square_frame(dc, r, c);
        return;
    }
    const int l = r.left;
    const int t = r.top;
    // The last column and row inside r, as right and bottom are exclusive.
    const int rt = r.right - 1;
    const int b = r.bottom - 1;
    fill(dc, {l + 2, t, rt - 1, t + 1}, c);
    fill(dc, {l + 2, b, rt - 1, b + 1}, c);
    fill(dc, {l, t + 2, l + 1, b - 1}, c);
    fill(dc, {rt, t + 2, rt + 1, b - 1}, c);
    const std::array<POINT, 4> steps{
        {{l + 1, t + 1}, {rt - 1, t + 1}, {l + 1, b - 1}, {rt - 1, b - 1}}};
    for (const POINT& p : steps) SetPixelV(dc, p.x, p.y, c);
    constexpr int kSoft = 110;
    // 110 / 255 puts about 43 % of the line's colour on the pixels beside each corner.
    const COLORREF soft = blend(c, beneath, kSoft);
    const std::array<POINT, 8> blends{{{l + 1, t},
                                       {l, t + 1},
                                       {rt - 1, t},
                                       {rt, t + 1},
                                       {l + 1, b},
                                       {l, b - 1},
                                       {rt - 1, b},
                                       {rt, b - 1}}};
    for (const POINT& p : blends) SetPixelV(dc, p.x, p.y, soft);
    // The corner pixels themselves belong to what lies beneath.
    for (const POINT& p : std::array<POINT, 4>{{{l, t}, {rt, t}, {l, b}, {rt, b}}})
        SetPixelV(dc, p.x, p.y, beneath);
}

void vertical_gradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom,
                       std::optional<COLORREF> mid) {
    for (int y = r.top; y < r.bottom; ++y)
        fill(dc, {r.left, y, r.right, y + 1}, gradient_at(y, r.top, r.bottom, top, bottom, mid));
}

void ring(HDC dc, const RECT& r, COLORREF top, COLORREF bottom) {
    // Smaller rectangles get no ring. At exactly 5 pixels the inner height is 3, so the top and
    // bottom bands share a row; both shade it from inner, so it gets the same colour twice.
    if (width(r) < 5 || height(r) < 5) return;
    const RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    fill_rows(dc, {inner.left, inner.top, inner.right, inner.top + 2}, inner, top, bottom);
    fill_rows(dc, {inner.left, inner.bottom - 2, inner.right, inner.bottom}, inner, top, bottom);
    fill_rows(dc, {inner.left, inner.top + 2, inner.left + 2, inner.bottom - 2}, inner, top,
              bottom);
    fill_rows(dc, {inner.right - 2, inner.top + 2, inner.right, inner.bottom - 2}, inner, top,
              bottom);
}

void dotted_rect(HDC dc, const RECT& r, COLORREF c) {
    if (width(r) <= 0 || height(r) <= 0) return;
    // Anchored at the rectangle, the dots stay in step on all four sides.
    const auto dot = [&](int x, int y) {
        // Only even distances from the top left corner are set: in a rectangle 4 wide, columns 0
        // and 2 of the top row, then on the right side, column 3, the row below it, since 3 + 1 is
        // even.
        if ((x - r.left + y - r.top) % 2 == 0) SetPixelV(dc, x, y, c);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        dot(x, r.bottom - 1);
    }
    // Leaves out the first and last rows, whose corner pixels the loop above has already dealt
    // with.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        dot(r.right - 1, y);
    }
}

void down_chevron(HDC dc, const RECT& r, COLORREF c) {
    // The smallest size that holds the pattern: with 9 by 5 pixels the centre is 4, 2, and the
    // dots reach from column 0 to 7 and from row 0 to 4.
    if (width(r) < 9 || height(r) < 5) return;
    const int x = (r.left + r.right - 1) / 2;
    const int y = (r.top + r.bottom - 1) / 2;
    // Two thick strokes meeting at the bottom point; their slanted edges
    // half-cover the pixels they cross.
    struct Dot {
        int dx;
        int dy;
        bool solid;
    };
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
        const int px = x + d.dx;
        const int py = y + d.dy;
        // Soft dots are mixed with the pixel already there, so the background must be painted
        // first. No position occurs twice in the table, so no pixel is blended twice.
        SetPixelV(dc, px, py, d.solid ? c : blend(c, GetPixel(dc, px, py), kHalf));
    }
}

}  // namespace kavelo::xp_paint
