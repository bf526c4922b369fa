// Switching the XP look on, between schemes and off again, app-wide.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <climits>

#include "widget_pixels.h"
#include "xp_look.h"
#include "xp_style.h"

namespace kavelo::test {
namespace {

// Edge colour of a button in scheme 1; finding it on a button shows that the look painted it.
constexpr Rgb kSchemeOneBorder{123, 158, 189};

// The look belongs to the whole application, so it is removed before and after each test to keep
// one test's scheme out of the next.
class SetXpLookTest : public ::testing::Test {
  protected:
    void SetUp() override { set_xp_look(0); }
    void TearDown() override { set_xp_look(0); }
};

TEST_F(SetXpLookTest, SchemesOneToThreeApplyToEveryWidgetAndTheWindowFace) {
    // Created before any look is set, to show that existing widgets are restyled too.
    QPushButton earlier(QStringLiteral("确认"));
    for (int scheme = 1; scheme <= 3; ++scheme) {
        SCOPED_TRACE(scheme);
        ASSERT_TRUE(set_xp_look(scheme));
        const auto* look = qobject_cast<XpStyle*>(QApplication::style());
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(static_cast<int>(look->scheme()), scheme);
        EXPECT_EQ(earlier.style(), look) << "a widget that existed before";
        QPushButton later;
        EXPECT_EQ(later.style(), look);
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(236, 233, 216));
    }
}

TEST_F(SetXpLookTest, AnyOtherValueGivesBackTheOriginalStyleAndPalette) {
    QStyle* original = QApplication::style();
    const QColor original_window = QApplication::palette().color(QPalette::Window);
    // 0 and 4 lie just outside the valid range of 1 to 3; the others test far and extreme values.
    for (const int value : {0, -1, 4, 100, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(set_xp_look(2));
        ASSERT_TRUE(set_xp_look(3));  // a second look replaces the first, not the original
        EXPECT_FALSE(set_xp_look(value));
        // Compares pointers, so the very same style object must come back, not a new one of the
        // same kind. It therefore has to survive while a look is active.
        EXPECT_EQ(QApplication::style(), original);
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), original_window);
        EXPECT_FALSE(set_xp_look(value)) << "removing twice";
        EXPECT_EQ(QApplication::style(), original);
    }
}

TEST_F(SetXpLookTest, AStyleSetByTheApplicationMeanwhileIsLeftAlone) {
    ASSERT_TRUE(set_xp_look(1));
    QStyle* own = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(own);  // deletes the look
    // With the look already gone there is nothing to remove, and the older original must not
    // displace the application's own style.
    EXPECT_FALSE(set_xp_look(0));
    EXPECT_EQ(QApplication::style(), own);

    // The next look goes back to that style when removed.
    ASSERT_TRUE(set_xp_look(1));
    EXPECT_FALSE(set_xp_look(0));
    EXPECT_EQ(QApplication::style(), own);
}

TEST_F(SetXpLookTest, MessageBoxOpenedAfterwardsDrawsItsButtonsInTheLook) {
    ASSERT_TRUE(set_xp_look(1));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("错误！"), QStringLiteral("dp"),
                    QMessageBox::Ok);
    box.show();
    ASSERT_TRUE(show_unfocused(box));
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_NE(qobject_cast<XpStyle*>(ok->style()), nullptr);
    const QImage img = grab(*ok);
    // Samples the middle of the top and left edges, because the rounded corners don't carry the
    // border colour.
    EXPECT_EQ(rgb_at(img, img.width() / 2, 0), kSchemeOneBorder);
    EXPECT_EQ(rgb_at(img, 0, img.height() / 2), kSchemeOneBorder);
}

}  // namespace
}  // namespace kavelo::test
