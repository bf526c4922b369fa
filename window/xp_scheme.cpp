#include "xp_scheme.h"

#include <array>

namespace kavelo {
namespace {

// Only the borders, rings, drop buttons and selection follow the scheme; face, text and
// button faces are the XP ones in every scheme.
constexpr Rgb kFace{236, 233, 216};
constexpr Rgb kText{0, 0, 0};
constexpr Rgb kDisabledText{161, 161, 146};
constexpr Rgb kField{255, 255, 255};
constexpr Rgb kDisabledBorder{201, 199, 186};
constexpr Rgb kDisabledFace{245, 244, 234};
constexpr Rgb kHotTop{255, 240, 207};
constexpr Rgb kHotBottom{229, 151, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kShadow{113, 111, 100};

constexpr std::array<XpColours, 3> kSchemes{{
    // 1: blue
    {kFace,           kText,           kDisabledText,   kField,          {49, 106, 197},
     kWhite,          {123, 158, 189}, {255, 255, 255}, {240, 240, 234}, {214, 208, 197},
     {209, 204, 193}, {242, 241, 238}, kHotTop,         kHotBottom,      {206, 231, 255},
     {105, 130, 238}, kDisabledBorder, kDisabledFace,   {180, 200, 246}, {220, 232, 255},
     {181, 201, 250}, {237, 244, 255}, {200, 218, 255}, {110, 142, 241}, {180, 200, 250},
     {77, 97, 133},   kWhite,          kBlack,          kWhite,          kShadow},
    // 2: olive green
    {kFace,           kText,           kDisabledText,   kField,          {147, 160, 112},
     kWhite,          {164, 185, 127}, {255, 255, 255}, {240, 240, 234}, {214, 208, 197},
     {209, 204, 193}, {242, 241, 238}, kHotTop,         kHotBottom,      {206, 220, 160},
     {150, 168, 103}, kDisabledBorder, kDisabledFace,   {198, 211, 158}, {242, 246, 225},
     {204, 216, 160}, {249, 252, 236}, {218, 229, 180}, {160, 178, 110}, {210, 222, 170},
     {96, 112, 64},   kWhite,          kBlack,          kWhite,          kShadow},
    // 3: silver
    {kFace,           kText,           kDisabledText,   kField,          {178, 180, 191},
     kWhite,          {165, 172, 178}, {255, 255, 255}, {236, 236, 242}, {200, 202, 212},
     {205, 205, 212}, {242, 242, 246}, kHotTop,         kHotBottom,      {214, 222, 236},
     {140, 150, 180}, kDisabledBorder, kDisabledFace,   {200, 200, 214}, {252, 252, 254},
     {214, 214, 224}, {255, 255, 255}, {228, 228, 236}, {170, 170, 186}, {225, 225, 235},
     {72, 72, 88},    kWhite,          kBlack,          kWhite,          kShadow},
}};

}  // namespace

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
