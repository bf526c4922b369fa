/*
 * Paints the controls in layers that depend on their order. A button gets its face one pixel
 * inside the rectangle, then a ring if its state calls for one, then the rounded frame, whose
 * corners overpaint the corner pixels of face and ring. For both kinds of button the disabled
 * state is settled first and overrides the other flags. A group box has no face, and a frame with
 * an opening is drawn through Holed, which cuts that rectangle out of the drawing calls.
 */
#include "xp_look/xp_panels.h"

#include <algorithm>
#include <array>

#include "xp_look/xp_shapes.h"

namespace kavelo::xp {
namespace {

// Passes everything on except what falls inside a hole.
class Holed : public Canvas {
  public:
    Holed(Canvas& under, const PixelRect& hole) : under_(under), hole_(hole) {}

    void fill(const PixelRect& r, Rgb colour) override {
        for (const PixelRect& part : around_hole(r)) under_.fill(part, colour);
    }
    void blend(int x, int y, Rgb colour, int alpha) override {
        if (!hole_.contains(x, y)) under_.blend(x, y, colour, alpha);
    }
    void vertical_gradient(const PixelRect& band, const PixelRect& span,
                           const Gradient& gradient) override {
        // The span stays whole, so the rows beside the hole keep the colours they would have
        // without it.
        for (const PixelRect& part : around_hole(band))
            under_.vertical_gradient(part, span, gradient);
    }

  private:
    // r less the hole: the rows above and below it, then the pieces beside it.
    std::array<PixelRect, 4> around_hole(const PixelRect& r) const {
        // Clamping the hole to r makes pieces that do not exist come out empty. For r {0, 0, 100,
        // 50} and hole {10, -5, 40, 8} the edges become 0, 8, 10 and 40: nothing above, {0, 8,
        // 100, 50} below, {0, 0, 10, 8} and {40, 0, 100, 8} beside. std::clamp needs r.left <=
        // r.right and r.top <= r.bottom.
        const int top = std::clamp(hole_.top, r.top, r.bottom);
        const int bottom = std::clamp(hole_.bottom, top, r.bottom);
        const int left = std::clamp(hole_.left, r.left, r.right);
        const int right = std::clamp(hole_.right, left, r.right);
        return {{{r.left, r.top, r.right, top},
                 {r.left, bottom, r.right, r.bottom},
                 {r.left, top, left, bottom},
                 {right, top, r.right, bottom}}};
    }

    Canvas& under_;
    PixelRect hole_;
};

}  // namespace

void button_panel(Canvas& canvas, const PixelRect& r, const XpColours& c,
                  const ButtonState& state) {
    const PixelRect face = r.inset(1);
    if (!state.enabled) {
        if (!face.empty()) canvas.fill(face, c.disabled_face);
        round_frame(canvas, r, c.disabled_border, c.face);
        return;
    }
    if (state.down) {
        if (!face.empty())
            canvas.vertical_gradient(face, face, {c.pressed_top, c.pressed_bottom, {}});
    } else {
        if (!face.empty())
            canvas.vertical_gradient(face, face, {c.button_top, c.button_bottom, c.button_mid});
        // Hover wins over the focus ring, and a pressed button shows neither.
        if (state.hot)
            ring(canvas, r, c.hot_ring_top, c.hot_ring_bottom);
        else if (state.ringed)
            ring(canvas, r, c.focus_ring_top, c.focus_ring_bottom);
    }
    round_frame(canvas, r, c.border, c.face);
}

void drop_button(Canvas& canvas, const PixelRect& r, const XpColours& c, const DropState& state,
                 Rgb field) {
    const PixelRect face = r.inset(1);
    if (!state.enabled) {
        if (!face.empty()) canvas.fill(face, c.disabled_face);
        round_frame(canvas, r, c.disabled_border, field);
        down_chevron(canvas, r, c.disabled_border, state.arrow_width);
        return;
    }
    // Pressed is tested before hot, because a button held down with the mouse is usually under it
    // as well.
    const Gradient shade = state.down  ? Gradient{c.drop_pressed_top, c.drop_pressed_bottom, {}}
                           : state.hot ? Gradient{c.drop_hot_top, c.drop_hot_bottom, {}}
                                       : Gradient{c.drop_top, c.drop_bottom, {}};
    if (!face.empty()) canvas.vertical_gradient(face, face, shade);
    round_frame(canvas, r, c.drop_border, field);
    down_chevron(canvas, r, state.down ? c.drop_pressed_arrow : c.drop_arrow, state.arrow_width);
}

void combo_field(Canvas& canvas, const PixelRect& r, const XpColours& c, bool enabled, Rgb field) {
    // The fill and the outline share no pixel. A rectangle up to 2 px wide or high has no inside
    // and gets the outline alone.
    const PixelRect inside = r.inset(1);
    if (!inside.empty()) canvas.fill(inside, field);
    square_frame(canvas, r, enabled ? c.border : c.disabled_border);
}

void group_frame(Canvas& canvas, const PixelRect& r, const XpColours& c,
                 const std::optional<PixelRect>& opening) {
    if (!opening) {
        round_frame(canvas, r, c.border, c.face);
        return;
    }
    Holed holed(canvas, *opening);
    round_frame(holed, r, c.border, c.face);
}

}  // namespace kavelo::xp
