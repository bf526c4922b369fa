#include "xp_scheme.h"

#include <array>

namespace kavelo {
namespace {

// Only the borders, rings, drop buttons and selection follow the scheme; the face, the
// texts and the button faces are the XP ones in every scheme. window/web/xp_css.py reads
// this table to write the browser's CSS: keep each colour a constant or an {r, g, b}.
constexpr Rgb kFace{236, 233, 216};
constexpr Rgb kText{0, 0, 0};
constexpr Rgb kDisabledText{161, 161, 146};
constexpr Rgb kField{255, 255, 255};
constexpr Rgb kSelectedText{255, 255, 255};
constexpr Rgb kButtonTop{255, 255, 255};
constexpr Rgb kHotRingTop{255, 240, 207};
constexpr Rgb kHotRingBottom{229, 151, 0};
constexpr Rgb kDisabledBorder{201, 199, 186};
constexpr Rgb kDisabledFace{245, 244, 234};
constexpr Rgb kDropPressedArrow{255, 255, 255};
constexpr Rgb kListFrame{0, 0, 0};
constexpr Rgb kLight{255, 255, 255};
constexpr Rgb kShadow{113, 111, 100};

constexpr std::array<XpColours, 3> kSchemes{{
    // 1: blue
    {
        .face = kFace,
        .text = kText,
        .disabled_text = kDisabledText,
        .field = kField,
        .selection = {49, 106, 197},
        .selected_text = kSelectedText,
        .border = {123, 158, 189},
        .button_top = kButtonTop,
        .button_mid = {240, 240, 234},
        .button_bottom = {214, 208, 197},
        .pressed_top = {209, 204, 193},
        .pressed_bottom = {242, 241, 238},
        .hot_ring_top = kHotRingTop,
        .hot_ring_bottom = kHotRingBottom,
        .focus_ring_top = {206, 231, 255},
        .focus_ring_bottom = {105, 130, 238},
        .disabled_border = kDisabledBorder,
        .disabled_face = kDisabledFace,
        .drop_border = {180, 200, 246},
        .drop_top = {220, 232, 255},
        .drop_bottom = {181, 201, 250},
        .drop_hot_top = {237, 244, 255},
        .drop_hot_bottom = {200, 218, 255},
        .drop_pressed_top = {110, 142, 241},
        .drop_pressed_bottom = {180, 200, 250},
        .drop_arrow = {77, 97, 133},
        .drop_pressed_arrow = kDropPressedArrow,
        .list_frame = kListFrame,
        .light = kLight,
        .shadow = kShadow,
    },
    // 2: olive green
    {
        .face = kFace,
        .text = kText,
        .disabled_text = kDisabledText,
        .field = kField,
        .selection = {147, 160, 112},
        .selected_text = kSelectedText,
        .border = {164, 185, 127},
        .button_top = kButtonTop,
        .button_mid = {240, 240, 234},
        .button_bottom = {214, 208, 197},
        .pressed_top = {209, 204, 193},
        .pressed_bottom = {242, 241, 238},
        .hot_ring_top = kHotRingTop,
        .hot_ring_bottom = kHotRingBottom,
        .focus_ring_top = {206, 220, 160},
        .focus_ring_bottom = {150, 168, 103},
        .disabled_border = kDisabledBorder,
        .disabled_face = kDisabledFace,
        .drop_border = {198, 211, 158},
        .drop_top = {242, 246, 225},
        .drop_bottom = {204, 216, 160},
        .drop_hot_top = {249, 252, 236},
        .drop_hot_bottom = {218, 229, 180},
        .drop_pressed_top = {160, 178, 110},
        .drop_pressed_bottom = {210, 222, 170},
        .drop_arrow = {96, 112, 64},
        .drop_pressed_arrow = kDropPressedArrow,
        .list_frame = kListFrame,
        .light = kLight,
        .shadow = kShadow,
    },
    // 3: silver
    {
        .face = kFace,
        .text = kText,
        .disabled_text = kDisabledText,
        .field = kField,
        .selection = {178, 180, 191},
        .selected_text = kSelectedText,
        .border = {165, 172, 178},
        .button_top = kButtonTop,
        .button_mid = {236, 236, 242},
        .button_bottom = {200, 202, 212},
        .pressed_top = {205, 205, 212},
        .pressed_bottom = {242, 242, 246},
        .hot_ring_top = kHotRingTop,
        .hot_ring_bottom = kHotRingBottom,
        .focus_ring_top = {214, 222, 236},
        .focus_ring_bottom = {140, 150, 180},
        .disabled_border = kDisabledBorder,
        .disabled_face = kDisabledFace,
        .drop_border = {200, 200, 214},
        .drop_top = {252, 252, 254},
        .drop_bottom = {214, 214, 224},
        .drop_hot_top = {255, 255, 255},
        .drop_hot_bottom = {228, 228, 236},
        .drop_pressed_top = {170, 170, 186},
        .drop_pressed_bottom = {225, 225, 235},
        .drop_arrow = {72, 72, 88},
        .drop_pressed_arrow = kDropPressedArrow,
        .list_frame = kListFrame,
        .light = kLight,
        .shadow = kShadow,
    },
}};

}  // namespace

std::optional<XpScheme> xp_scheme_numbered(int number) noexcept {
    for (const XpScheme scheme : {XpScheme::Blue, XpScheme::Olive, XpScheme::Silver})
        if (static_cast<int>(scheme) == number) return scheme;
    return std::nullopt;
}

const XpColours& xp_colours(XpScheme scheme) noexcept {
    switch (scheme) {
        case XpScheme::Olive:
            return kSchemes[1];
        case XpScheme::Silver:
            return kSchemes[2];
        case XpScheme::Blue:
            break;
    }
    return kSchemes[0];
}

}  // namespace kavelo
