// How the XP look draws states and schemes, read back from real widgets. Its
// colours at given points of the main window: tests/contract/native_window.tsv.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <utility>
#include <vector>

#include "widget_pixels.h"
#include "xp_look.h"

namespace kavelo::test {
namespace {

// The border of scheme 1, compared exactly, so a style that blends or shifts it fails.
constexpr Rgb kSchemeOneBorder{123, 158, 189};
// The window background, expected alike in all three schemes.
constexpr Rgb kFace{236, 233, 216};

// The channel sum, from 0 for black to 765 for white; kFace gives 236 + 233 + 216 = 685.
int brightness(const Rgb& c) { return c[0] + c[1] + c[2]; }

class XpStyleTest : public ::testing::Test {
  protected:
    // The look is not tied to a widget, so it is put back to 0 for the next test, also when an
    // assertion ended this one early.
    void TearDown() override { set_xp_look(0); }
};

TEST_F(XpStyleTest, ButtonShowsHoverPressFocusAndDisabledStates) {
    ASSERT_TRUE(set_xp_look(1));
    QWidget window;
    window.resize(200, 80);
    auto* button = new QPushButton(QStringLiteral("修改"), &window);
    button->setGeometry(20, 20, 56, 32);
    // Without focus on the button, the first picture has no focus ring and can serve as the normal
    // state.
    ASSERT_TRUE(show_unfocused(window));
    const int mid = button->width() / 2;

    // The order matters: the checks below pick hover, focus and disabled by the indices 1, 3 and
    // 4.
    std::vector<std::pair<const char*, QImage>> states;
    states.emplace_back("normal", grab(*button));
    QTest::mouseMove(button, button->rect().center());
    states.emplace_back("hover", grab(*button));
    // Moves the pointer off the button, which covers x 20 to 75 and y 20 to 51, so that hover does
    // not carry over into the later pictures.
    QTest::mouseMove(&window, QPoint(150, 70));
    button->setDown(true);
    states.emplace_back("pressed", grab(*button));
    button->setDown(false);
    button->setFocus();
    states.emplace_back("focus", grab(*button));
    // Focus is dropped before disabling, so the last picture differs by the disabled state alone.
    button->clearFocus();
    button->setEnabled(false);
    states.emplace_back("disabled", grab(*button));

    // Compares each pair once, ten for five states, so no two states may look the same.
    for (std::size_t i = 0; i < states.size(); ++i) {
        for (std::size_t j = i + 1; j < states.size(); ++j) {
            EXPECT_NE(states[i].second, states[j].second)
                << states[i].first << " looks like " << states[j].first;
        }
    }
    // Hover lights a warm ring inside the border, focus a blue one.
    const Rgb hot = rgb_at(states[1].second, mid, 1);
    EXPECT_GT(hot[0], hot[2]);
    const Rgb focus = rgb_at(states[3].second, mid, 1);
    EXPECT_GT(focus[2], focus[0]);
    // Disabled: a muted border and a grey caption.
    const QImage& disabled = states[4].second;
    EXPECT_NE(rgb_at(disabled, mid, 0), kSchemeOneBorder);
    // The inset of 2 leaves out border and ring, so the darkest pixel belongs to the caption. It
    // must sum to more than 360, a grey of 120 per channel; black would give 0.
    EXPECT_GT(brightness(darkest_in(disabled, disabled.rect().adjusted(2, 2, -2, -2))), 3 * 120);
}

TEST_F(XpStyleTest, DisabledEditBoxesShowGreyTextOnTheFace) {
    ASSERT_TRUE(set_xp_look(1));
    QWidget window;
    window.resize(300, 120);
    auto* edit = new QLineEdit(QStringLiteral("0123"), &window);
    edit->setGeometry(10, 10, 72, 24);
    auto* text = new QPlainTextEdit(QStringLiteral("0123"), &window);
    text->setGeometry(10, 40, 200, 60);
    edit->setEnabled(false);
    text->setEnabled(false);
    ASSERT_TRUE(show_unfocused(window));

    for (QWidget* w : std::initializer_list<QWidget*>{edit, text}) {
        SCOPED_TRACE(w->metaObject()->className());
        const QImage img = grab(*w);
        EXPECT_EQ(rgb_at(img, 0, img.height() / 2), kSchemeOneBorder);
        // Three pixels in from the corner is past the border and away from the text, so this is
        // the box's own background.
        EXPECT_EQ(rgb_at(img, img.width() - 3, img.height() - 3), kFace);
        const Rgb ink = darkest_in(img, img.rect().adjusted(2, 2, -2, -2));
        // The two bounds work together: below 685 something darker than the face was drawn, above
        // 360 it is not black.
        EXPECT_LT(brightness(ink), brightness(kFace)) << "the text is drawn";
        EXPECT_GT(brightness(ink), 3 * 120) << "in grey, not black";
    }
}

TEST_F(XpStyleTest, TheThreeSchemesDifferInBordersAndDropButtonsButShareTheFace) {
    QWidget window;
    window.resize(300, 100);
    auto* button = new QPushButton(QStringLiteral("确认"), &window);
    button->setGeometry(10, 10, 56, 32);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 50, 72, 24);
    auto* combo = new QComboBox(&window);
    combo->addItem(QStringLiteral("8"));
    combo->setGeometry(100, 50, 72, 24);
    ASSERT_TRUE(show_unfocused(window));

    std::vector<Rgb> borders;
    std::vector<Rgb> drops;
    // The widgets were built and shown before any scheme was set, so each switch must also reach
    // widgets that already exist.
    for (int scheme = 1; scheme <= 3; ++scheme) {
        SCOPED_TRACE(scheme);
        ASSERT_TRUE(set_xp_look(scheme));
        const QImage edit_img = grab(*edit);
        borders.push_back(rgb_at(edit_img, edit_img.width() / 2, 0));
        const QImage button_img = grab(*button);
        // Button, edit box and combo box share one border colour within a scheme, with the edit
        // box as the reference.
        EXPECT_EQ(rgb_at(button_img, button_img.width() / 2, 0), borders.back());
        const QImage combo_img = grab(*combo);
        EXPECT_EQ(rgb_at(combo_img, 0, combo_img.height() / 2), borders.back());
        // Six pixels from the right edge lies on the drop button, which has its own colour in each
        // scheme.
        drops.push_back(rgb_at(combo_img, combo_img.width() - 6, 4));
        // The point (250, 90) is clear of the controls, which end at x 172 and y 82, so it shows
        // the bare window.
        EXPECT_EQ(rgb_at(grab(window), 250, 90), kFace);
    }
    EXPECT_EQ(borders[0], kSchemeOneBorder);
    // Entry i belongs to scheme i + 1; the three comparisons cover each pair of schemes.
    for (const auto* colours : {&borders, &drops}) {
        EXPECT_NE((*colours)[0], (*colours)[1]);
        EXPECT_NE((*colours)[0], (*colours)[2]);
        EXPECT_NE((*colours)[1], (*colours)[2]);
    }
}

}  // namespace
}  // namespace kavelo::test
