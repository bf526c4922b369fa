// When a window draws with the system's colours instead of its fixed light
// ones, and that whatever it draws then reads.
#include "system_palette.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kavelo {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

TEST(ContrastRatio, FollowsWcagTwo) {
    EXPECT_NEAR(contrast_ratio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(Rgb{128, 128, 128}, Rgb{128, 128, 128}), 1.0, 1e-9);
    // #767676 is the lightest grey that reads on white (4.54:1).
    EXPECT_NEAR(contrast_ratio(Rgb{0x76, 0x76, 0x76}, kWhite), 4.54, 0.01);
    EXPECT_NEAR(contrast_ratio(Rgb{255, 0, 0}, kWhite), 4.0, 0.01);
}

TEST(ReadableOn, KeepsInkThatReadsAndElseTakesBlackOrWhite) {
    EXPECT_EQ(readable_on(kWhite, Rgb{0x76, 0x76, 0x76}), (Rgb{0x76, 0x76, 0x76}));
    EXPECT_EQ(readable_on(kBlack, Rgb{10, 10, 10}), kWhite);
    EXPECT_EQ(readable_on(Rgb{255, 255, 0}, Rgb{250, 250, 0}), kBlack);
    // The hardest paper, mid grey, still gets ink that reads.
    for (int v = 0; v <= 255; ++v) {
        const Rgb paper{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                        static_cast<std::uint8_t>(v)};
        EXPECT_GE(contrast_ratio(paper, readable_on(paper, paper)), kReadableContrast) << v;
    }
}

SystemColours light() {
    return {.face = {240, 240, 240},
            .button_text = kBlack,
            .window = kWhite,
            .window_text = kBlack,
            .highlight = {0, 120, 215},
            .highlight_text = kWhite,
            .grey_text = {109, 109, 109}};
}

SystemColours black_scheme() {
    return {.face = kBlack,
            .button_text = kWhite,
            .window = kBlack,
            .window_text = kWhite,
            .highlight = {26, 235, 255},
            .highlight_text = kBlack,
            .grey_text = {63, 242, 63},
            .high_contrast = false};
}

constexpr std::array<Rgb, 1> kBlackCaptions{kBlack};

TEST(DecidePalette, ALightSchemeKeepsTheFixedColoursAndTheSystemFace) {
    const Palette p = decide_palette(light(), kBlackCaptions);
    EXPECT_FALSE(p.from_system);
    EXPECT_EQ(p.face, (Rgb{240, 240, 240}));
    EXPECT_EQ(p.text, kBlack);
    EXPECT_EQ(p.field, kWhite);
}

// Every text the look and the window draw, on what it stands on.
void expect_all_read(const Palette& p) {
    const XpColours& c = p.look;
    const std::vector<std::pair<Rgb, Rgb>> pairs{{p.face, p.text},
                                                 {p.field, p.field_text},
                                                 {c.face, c.text},
                                                 {c.field, c.text},
                                                 {c.button_mid, c.text},
                                                 {c.pressed_top, c.text},
                                                 {c.disabled_face, c.disabled_text},
                                                 {c.selection, c.selected_text},
                                                 {c.drop_top, c.drop_arrow},
                                                 {c.face, c.border}};
    for (const auto& [paper, ink] : pairs)
        EXPECT_GE(contrast_ratio(paper, ink), kReadableContrast)
            << int{ink.r} << "," << int{ink.g} << "," << int{ink.b} << " on " << int{paper.r} << ","
            << int{paper.g} << "," << int{paper.b};
}

TEST(DecidePalette, ADarkFaceUnderBlackCaptionsTakesTheSystemsColours) {
    const Palette p = decide_palette(black_scheme(), kBlackCaptions);
    ASSERT_TRUE(p.from_system);
    EXPECT_EQ(p.face, kBlack);
    EXPECT_EQ(p.text, kWhite);
    EXPECT_EQ(p.look.face, kBlack);
    EXPECT_EQ(p.look.selection, (Rgb{26, 235, 255}));
    expect_all_read(p);
}

TEST(DecidePalette, HighContrastTakesTheSystemsColoursEvenWhereTheFixedOnesWouldRead) {
    SystemColours white_scheme = light();
    white_scheme.face = kWhite;
    white_scheme.high_contrast = true;
    const Palette p = decide_palette(white_scheme, kBlackCaptions);
    EXPECT_TRUE(p.from_system);
    EXPECT_EQ(p.look.face, kWhite);
    expect_all_read(p);
}

TEST(DecidePalette, SystemPairsThatDoNotReadAreMadeToRead) {
    // A mid-grey face under grey text, a field as dark as its text: the
    // system's own colours are corrected rather than copied.
    SystemColours odd = black_scheme();
    odd.face = {90, 90, 90};
    odd.button_text = {70, 70, 70};
    odd.window = {20, 20, 20};
    odd.window_text = {40, 40, 40};
    odd.highlight_text = odd.highlight;
    odd.grey_text = odd.face;
    const Palette p = decide_palette(odd, kBlackCaptions);
    ASSERT_TRUE(p.from_system);
    expect_all_read(p);
}

TEST(DecidePalette, ReadsEveryFixedTextColour) {
    // Black captions read on a mid-light face; a light-grey one does not.
    SystemColours s = light();
    s.face = {160, 160, 160};
    EXPECT_FALSE(decide_palette(s, kBlackCaptions).from_system);
    const std::array<Rgb, 2> texts{kBlack, Rgb{200, 200, 200}};
    EXPECT_TRUE(decide_palette(s, texts).from_system);
}

TEST(PaletteChoice, EveryWindowsTextColoursMustRead) {
    // A second window's light-grey label turns a face its first window's
    // black captions read on over to the system's colours.
    SystemColours s = light();
    s.face = {160, 160, 160};
    Record caption;
    caption.text_colour = kBlack;
    Record grey_label;
    grey_label.text_colour = {200, 200, 200};
    PaletteChoice choice;
    EXPECT_FALSE(choice.decided());
    const std::array<Record, 1> first{caption};
    choice.keep_readable(first);
    EXPECT_FALSE(choice.decide(s).from_system);
    const std::array<Record, 2> second{caption, grey_label};
    choice.keep_readable(second);
    EXPECT_TRUE(choice.decide(s).from_system);
    EXPECT_TRUE(choice.decided()->from_system);
}

}  // namespace
}  // namespace kavelo
