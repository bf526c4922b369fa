/*
 * Decides whether a window keeps the fixed colours or takes the system's, by measuring contrast.
 * PaletteChoice gathers text colours and hands them, with the system's current colours, to
 * decide_palette, which tests them against the system's face. If one fails, or high contrast is
 * on, look_of spreads the few system colours over the whole look, and readable_on replaces inks
 * that would not read. keep_readable only collects, so new colours count from the next decide.
 */
#include "system_palette.h"

#include <algorithm>
#include <cmath>

namespace kavelo {
namespace {

// The sRGB channel made linear, as WCAG 2 defines relative luminance.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Dark channels take the straight line, brighter ones the power curve: 10 (0.0392) is divided
    // by 12.92, 11 (0.0431) goes through pow.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

bool reads_on(Rgb paper, Rgb ink) { return contrast_ratio(paper, ink) >= kReadableContrast; }

// Every colour of the look from the system's: faces flat, frames and arrows
// in the text colour, rings in the highlight.
XpColours look_of(const SystemColours& s, Rgb face, Rgb text, Rgb field) {
    // decide_palette has already made text readable on the face, so it can stand in for a grey
    // that is not.
    const Rgb disabled = reads_on(face, s.grey_text) ? s.grey_text : text;
    const Rgb selection = s.highlight;
    const Rgb selected = readable_on(selection, s.highlight_text);
    return {.face = face,
            .text = text,
            .disabled_text = disabled,
            .field = field,
            .selection = selection,
            .selected_text = selected,
            .border = text,
            .button_top = face,
            .button_mid = face,
            .button_bottom = face,
            .pressed_top = face,
            .pressed_bottom = face,
            .hot_ring_top = selection,
            .hot_ring_bottom = selection,
            .focus_ring_top = selection,
            .focus_ring_bottom = selection,
            .disabled_border = disabled,
            .disabled_face = face,
            .drop_border = text,
            .drop_top = face,
            .drop_bottom = face,
            .drop_hot_top = face,
            .drop_hot_bottom = face,
            .drop_pressed_top = face,
            .drop_pressed_bottom = face,
            .drop_arrow = text,
            .drop_pressed_arrow = text,
            .list_frame = text,
            .light = text,
            .shadow = text};
}

}  // namespace

double contrast_ratio(Rgb a, Rgb b) noexcept {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the argument order does not matter; 0.05 keeps the
    // divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readable_on(Rgb paper, Rgb ink) noexcept {
    if (reads_on(paper, ink)) return ink;
    constexpr Rgb kBlack{0, 0, 0};
    constexpr Rgb kWhite{255, 255, 255};
    // The two ratios multiply to 1.05 / 0.05 = 21 whatever the paper, so the larger is at least
    // the root of 21, about 4.58.
    return contrast_ratio(paper, kBlack) >= contrast_ratio(paper, kWhite) ? kBlack : kWhite;
}

Palette decide_palette(const SystemColours& system, std::span<const Rgb> fixed_texts) {
    // With no texts kept this is false, and high contrast alone decides.
    const bool unreadable = std::any_of(fixed_texts.begin(), fixed_texts.end(),
                                        [&](Rgb text) { return !reads_on(system.face, text); });
    const XpColours& fixed = xp_colours(XpScheme::Blue);
    if (!system.high_contrast && !unreadable)
        return {.from_system = false,
                .face = system.face,
                .text = fixed.text,
                .field = fixed.field,
                .field_text = fixed.text,
                .look = fixed};
    const Rgb text = readable_on(system.face, system.button_text);
    const Rgb field_text = readable_on(system.window, system.window_text);
    // The look writes the caption colour in its fields too: where it would
    // not read there, the fields take the face.
    const Rgb look_field = reads_on(system.window, text) ? system.window : system.face;
    return {.from_system = true,
            .face = system.face,
            .text = text,
            .field = system.window,
            .field_text = field_text,
            .look = look_of(system, system.face, text, look_field)};
}

void PaletteChoice::keep_readable(std::span<const Record> records) {
    for (const Record& r : records) {
        // Each colour is kept once, and none is dropped later.
        if (std::find(fixed_texts_.begin(), fixed_texts_.end(), r.text_colour) ==
            fixed_texts_.end()) {
            fixed_texts_.push_back(r.text_colour);
        }
    }
}

const Palette& PaletteChoice::decide(const SystemColours& system) {
    decided_ = decide_palette(system, fixed_texts_);
    // The reference is to the stored decision, which the next call overwrites.
    return *decided_;
}

}  // namespace kavelo
