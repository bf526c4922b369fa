/*
 * Compares the window as built, before any user input, with the tables of expected controls and
 * fonts and with values written out here. The table-driven tests look each control up by name
 * through the fixture and use widget_is_kind() and shown_text() to bridge the differing Qt
 * classes. The later tests cover what the tables leave out: the frame and its place, carets, list
 * items, default buttons and single pixels of the drawn shape box.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "expected_controls.h"
#include "qt_window.h"
#include "widgets/list_combo_box.h"
#include "widgets/picture_button.h"
#include "widgets/shape_box.h"
#include "window_fixture.h"

namespace kavelo::test {
namespace {

// Matches by qobject_cast, so a subclass passes as its base. Both label kinds are a QLabel and are
// not told apart here.
bool widget_is_kind(const QWidget* w, ControlKind kind) {
    switch (kind) {
        case ControlKind::group_box:
            return qobject_cast<const QGroupBox*>(w) != nullptr;
        case ControlKind::label:
        case ControlKind::trans_label:
            return qobject_cast<const QLabel*>(w) != nullptr;
        case ControlKind::edit_box:
            // An edit box may be either Qt class: single-line boxes are QLineEdit, the output box
            // is a QPlainTextEdit.
            return qobject_cast<const QLineEdit*>(w) != nullptr ||
                   qobject_cast<const QPlainTextEdit*>(w) != nullptr;
        case ControlKind::button:
            return qobject_cast<const QPushButton*>(w) != nullptr;
        case ControlKind::picture_button:
            return qobject_cast<const PictureButton*>(w) != nullptr;
        case ControlKind::combo_box:
            return qobject_cast<const ListComboBox*>(w) != nullptr;
        case ControlKind::shape_box:
            return qobject_cast<const ShapeBox*>(w) != nullptr;
        case ControlKind::window:
            return w->isWindow();
    }
    return false;
}

// The text a user sees, from whichever property the class keeps it in. A QPlainTextEdit matches
// none of these casts and yields an empty string, so a table row for one can only expect an empty
// or null text.
QString shown_text(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return {};
}

using BuiltWindow = WindowTest;

TEST_F(BuiltWindow, EveryControlAsDescribed) {
    for (const ExpectedControl& e : kExpectedControls) {
        SCOPED_TRACE(e.name);
        const QWidget* w = widget(e.name);
        // A missing control ends the whole test here, as the checks below dereference it; the
        // EXPECTs let the remaining rows run.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(widget_is_kind(w, e.kind));
        EXPECT_EQ(w->parentWidget(), widget(e.parent));
        // geometry() is relative to the parent, so the expected left and top mean something only
        // together with the parent check above.
        EXPECT_EQ(w->geometry(), QRect(e.left, e.top, e.width, e.height));
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for a control whose parent is not on screen.
        EXPECT_EQ(!w->isHidden(), (e.flags & V) != 0);
        // isEnabled() is also false when a parent is disabled, so a disabled group box would fail
        // the rows of the controls inside it.
        EXPECT_EQ(w->isEnabled(), (e.flags & D) == 0);
        // The segments take the focus from the keyboard only (segment_box.h).
        EXPECT_EQ(w->focusPolicy(), (e.flags & F) != 0                      ? Qt::StrongFocus
                                    : e.kind == ControlKind::picture_button ? Qt::TabFocus
                                                                            : Qt::NoFocus);
        if (e.kind != ControlKind::picture_button && e.kind != ControlKind::shape_box &&
            e.text != nullptr) {
            EXPECT_EQ(shown_text(w), QString::fromUtf8(e.text));
        }
    }
}

TEST_F(BuiltWindow, FontsWithSubstitutes) {
    for (const ExpectedFont& f : kExpectedFonts) {
        SCOPED_TRACE(f.name);
        const QFont font = widget(f.name)->font();
        // font() holds the face that was asked for, even where it is not installed; QFontInfo
        // below tells which one the system really matched.
        EXPECT_EQ(font.family(), QString::fromUtf8(f.face));
        EXPECT_EQ(font.pixelSize(), f.pixel_height);
        EXPECT_EQ(font.weight(), QFont::Normal);
        EXPECT_FALSE(font.italic());
        // Debian's AR PL fonts stand in for the Windows faces.
        const QString real = QFontInfo(font).family();
        // The substitute follows from the pixel height alone: 24 and 21 expect UKai, any other
        // height UMing. These fonts must be installed for the test to pass.
        EXPECT_EQ(real, QString::fromUtf8(f.pixel_height == 24 || f.pixel_height == 21
                                              ? "AR PL UKai CN"
                                              : "AR PL UMing CN"));
    }
}

TEST_F(BuiltWindow, WindowFrameCaptionAndPlace) {
    QWidget* top = qt_top_level(*window);
    EXPECT_EQ(top->windowTitle(), QStringLiteral("Kavelo v1.0   Kavelo 开发组"));
    // 725 x 395 outside, less a 3-pixel dialog frame and a 26-pixel caption.
    EXPECT_EQ(top->size(), QSize(719, 363));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    const Qt::WindowFlags flags = top->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // windowType() masks out the hint flags tested above and leaves the bare type, so a dialog or
    // tool window would fail.
    EXPECT_EQ(top->windowType(), Qt::Window);
    // The program icon, read from the embedded .ico.
    const QList<QSize> icon_sizes = top->windowIcon().availableSizes();
    // Further sizes in the icon do no harm, as only these two are looked for.
    EXPECT_TRUE(icon_sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(icon_sizes.contains(QSize(48, 48)));
    // Centred in the primary screen's work area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centring goes by the outer 725 x 395, not the client size. In a work area of 1920 x 1080 at
    // (0, 0) the corner is (597, 342), halves being dropped; a panel at the left or top shifts it
    // through area.x() and area.y().
    EXPECT_EQ(top->frameGeometry().topLeft(),
              QPoint(area.x() + (area.width() - 725) / 2, area.y() + (area.height() - 395) / 2));
}

// Its text at start is a row of tests/contract/native_window.tsv.
TEST_F(BuiltWindow, OutputBoxWrapsAtItsEdgeWithoutScrollBars) {
    auto* box = qobject_cast<QPlainTextEdit*>(widget("编辑框_常用"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_EQ(box->textCursor().position(), 0);
}

TEST_F(BuiltWindow, EditBoxesStartWithCaretAtZeroAndNothingSelected) {
    for (const char* name : {"编辑框1", "编辑框8", "编辑框_共阴", "编辑框_共阳2"}) {
        auto* box = qobject_cast<QLineEdit*>(widget(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->cursorPosition(), 0) << name;
        EXPECT_FALSE(box->hasSelectedText()) << name;
        EXPECT_TRUE(box->hasFrame()) << name;
        EXPECT_FALSE(box->isReadOnly()) << name;
    }
    // The mask drops the vertical alignment bits, which would otherwise make the comparison fail.
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget("编辑框1"))->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

TEST_F(BuiltWindow, ComboBoxIsADropDownListOnItem8) {
    auto* combo = qobject_cast<QComboBox*>(widget("组合框1"));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    // Must hold before the loop, which reads exactly 16 items.
    ASSERT_EQ(combo->count(), 16);
    const char* items[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                           "8", "9", "A", "b", "c", "d", "E", "F"};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(combo->itemText(i), QString::fromLatin1(items[i]));
    // The selection is an index from 0, so 8 is the ninth item, which reads "8".
    EXPECT_EQ(window->current_selection(gbk("组合框1")), 8);
}

TEST_F(BuiltWindow, NoButtonIsDefault) {
    for (const char* name : {"按钮_确认", "按钮_修改", "按钮_生成断码表"}) {
        auto* button = qobject_cast<QPushButton*>(widget(name));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isDefault()) << name;
        // autoDefault is checked as well, because in a dialog such a button becomes the default
        // once it gets the focus.
        EXPECT_FALSE(button->autoDefault()) << name;
    }
}

TEST_F(BuiltWindow, ShapeBoxDrawsWhiteWithGreyOutlineInside) {
    const QImage image = widget("外形框1")->grab().toImage();
    // The pixel reads below rely on this size, whose last column is 183 and last row 247. It is
    // counted in device pixels, so it holds at a scale factor of 1.
    ASSERT_EQ(image.size(), QSize(184, 248));
    const QRgb grey = qRgb(192, 192, 192);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(image.pixel(0, 0), grey);
    EXPECT_EQ(image.pixel(183, 247), grey);
    EXPECT_EQ(image.pixel(92, 0), grey);
    EXPECT_EQ(image.pixel(0, 124), grey);
    // One pixel in from two opposite corners is already white, so the outline there is one pixel
    // thick.
    EXPECT_EQ(image.pixel(1, 1), white);
    EXPECT_EQ(image.pixel(182, 246), white);
}

TEST_F(BuiltWindow, SegmentLabelsDrawOnlyTheirText) {
    // The white of the shape box shows around the letter "a".
    const QImage image = widget("外形框1")->grab().toImage();
    const QWidget* label = widget("透明标签1");
    // The label's geometry serves directly as image coordinates, which requires the shape box to
    // be its parent. One pixel in from its corner lies clear of the letter.
    EXPECT_EQ(image.pixel(label->geometry().topLeft() + QPoint(1, 1)), qRgb(255, 255, 255));
    // With this attribute, mouse events pass through the label to the widget beneath it.
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
}  // namespace kavelo::test
