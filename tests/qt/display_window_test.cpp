// The designer's window (kavelo-display) on Qt for every user: what a screen
// reader is told of each control and of the program's changes, the read-only
// boxes reached and selected from the keyboard, the window under the black
// high-contrast scheme, and at 150 % and 200 % (run by ctest as
// qt.display_scaled_*) its pictures and texts whole and sharp.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "description.h"
#include "gbk.h"
#include "gbk_codec.h"
#include "open_display_window.h"
#include "qt_window.h"
#include "scheme_probe.h"
#include "system_palette.h"
#include "xp_look.h"

namespace kavelo::test {
namespace {

class DisplayOnQt : public ::testing::Test {
  protected:
    void SetUp() override {
        display_ = std::make_unique<DisplayWindow>();
        ASSERT_NE(display_->window(), nullptr);
        QTest::qWait(50);  // what the created handler queued is drawn too
    }
    void TearDown() override {
        display_.reset();
        set_xp_look(0);  // the look its created handler applied goes with it
    }

    [[nodiscard]] Window& window() const { return *display_->window(); }
    [[nodiscard]] QWidget* widget(const char* utf8_name) const {
        QWidget* w = qt_widget(window(), gbk(utf8_name));
        EXPECT_NE(w, nullptr) << utf8_name;
        return w;
    }
    [[nodiscard]] static std::vector<Record> records() {
        const auto d = display_window_description();
        return d ? d->records : std::vector<Record>{};
    }
    // The control's name in the description, as the readable UTF-8 text.
    [[nodiscard]] static std::string readable(const Record& r) {
        return encoding::gbk_to_utf8(r.name);
    }

  private:
    std::unique_ptr<DisplayWindow> display_;
};

QAccessible::Role role_of(ControlKind kind, const Record& r) {
    switch (kind) {
        case ControlKind::button:
            return QAccessible::Button;
        case ControlKind::edit_box:
            return QAccessible::EditableText;
        case ControlKind::combo_box:
            return QAccessible::ComboBox;
        case ControlKind::picture_button:
            // The drawn digit's segments are two-state; the preview is looked at.
            return r.events.empty() ? QAccessible::Graphic : QAccessible::CheckBox;
        default:
            return QAccessible::NoRole;
    }
}

using DisplayAccessibility = DisplayOnQt;

// Every control a user operates or reads has its role and a Chinese name; a
// few by the texts the window shows beside them.
TEST_F(DisplayAccessibility, EveryControlHasItsRoleAndAChineseName) {
    int operated = 0;
    for (const Record& r : records()) {
        const QAccessible::Role role = role_of(r.kind, r);
        if (role == QAccessible::NoRole) continue;
        SCOPED_TRACE(readable(r));
        ++operated;
        QWidget* w = qt_widget(window(), r.name);
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), role);
        EXPECT_FALSE(w->accessibleName().isEmpty());
        // Qt on Linux names a combo box by its current item; its label is tied to it.
        if (role != QAccessible::ComboBox) {
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
        }
    }
    EXPECT_GT(operated, 40);
    const struct {
        const char* control;
        const char* name;
    } named[] = {
        {"编辑框_晶振", "晶振(MHz)"}, {"编辑框_代码", "代码"},       {"编辑框_状态", "状态"},
        {"编辑框_提示", "提示"},      {"图形按钮1", "段 a"},         {"图形按钮8", "段 dp"},
        {"图形按钮_预览", "预览"},    {"按钮_开始向导", "开始向导"},
    };
    for (const auto& n : named)
        EXPECT_EQ(widget(n.control)->accessibleName(), QString::fromUtf8(n.name)) << n.control;
    // The preview is no button a screen reader would offer to press.
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(widget("图形按钮_预览"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->actionInterface() == nullptr ||
                preview->actionInterface()->actionNames().isEmpty());
    // A list's label names it through the labelled-by relation.
    QAccessibleInterface* preset = QAccessible::queryAccessibleInterface(widget("组合框_预设"));
    ASSERT_NE(preset, nullptr);
    const auto labels = preset->relations(QAccessible::Label);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [this](const auto& label) {
        return label.first->object() == widget("标签_预设");
    }));
}

// The code box is read-only yet a keyboard user reaches it, selects all of it
// and moves through it; a key typed changes nothing.
TEST_F(DisplayAccessibility, TheCodeBoxIsReadOnlyButSelectableFromTheKeyboard) {
    auto* code = qobject_cast<QPlainTextEdit*>(widget("编辑框_代码"));
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE((code->focusPolicy() & Qt::TabFocus) != 0);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(code);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().readOnly);
    EXPECT_FALSE(a->state().editable);
    code->setFocus(Qt::TabFocusReason);
    const QString before = code->toPlainText();
    ASSERT_FALSE(before.isEmpty());
    QTest::keyClick(code, Qt::Key_X);
    QTest::keyClick(code, Qt::Key_Delete);
    EXPECT_EQ(code->toPlainText(), before);
    QTest::keyClick(code, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(code->textCursor().hasSelection());
    QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(code->textCursor().selectedText().size(), before.size());
}

struct Update {
    QObject* object = nullptr;
    QAccessible::Event type = QAccessible::InvalidEvent;
    QString inserted;  // a text update's new text
};
std::vector<Update> updates;
void record_update(QAccessibleEvent* event) {
    Update u{event->object(), event->type(), {}};
    if (event->type() == QAccessible::TextUpdated)
        u.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    updates.push_back(u);
}

// What a screen reader is handed when the user changes an option: the short
// status line, live, tells that the code changed and how long it is (the code
// box, not live, sends only Qt's own text events, which a screen reader reads
// for the box with the focus); a warning in the 提示 box is handed over whole.
TEST_F(DisplayAccessibility, AChangeIsToldByTheShortStatusLineNotTheWholeCode) {
    // Qt hands updates on only while its platform bridge is active: a screen
    // reader listens (on X11 under AT-SPI, or QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    // with a session bus), which it tells once the bus has answered.
    for (int waited = 0; waited < 100 && !QAccessible::isActive(); ++waited) QTest::qWait(20);
    if (!QAccessible::isActive()) GTEST_SKIP() << "no active accessibility bridge on this platform";
    QAccessible::installUpdateHandler(record_update);
    updates.clear();
    auto* common = qobject_cast<QComboBox*>(widget("组合框_共阴共阳"));
    ASSERT_NE(common, nullptr);
    common->setFocus(Qt::TabFocusReason);
    const Text code_before = window().text(gbk("编辑框_代码"));
    QTest::keyClick(common, Qt::Key_Down);  // 共阳, by the key alone
    QApplication::processEvents();
    const std::vector<Update> seen = updates;
    updates.clear();
    const auto* status = qobject_cast<QLineEdit*>(widget("编辑框_状态"));
    ASSERT_NE(status, nullptr);
    const QString code = qobject_cast<QPlainTextEdit*>(widget("编辑框_代码"))->toPlainText();
    ASSERT_NE(window().text(gbk("编辑框_代码")), code_before);
    const QString lines =
        QString::number(code.count(QLatin1Char('\n')) + (code.endsWith(QLatin1Char('\n')) ? 0 : 1));
    const QString told = QStringLiteral("代码已更新，共 ") + lines + QStringLiteral(" 行");
    EXPECT_EQ(status->text(), told);
    bool status_told = false;
    for (const Update& u : seen)
        if (u.object == status && u.type == QAccessible::TextUpdated && u.inserted == told)
            status_told = true;
    EXPECT_TRUE(status_told);
    // A crystal that is no number: the warning comes as a whole.
    auto* crystal = qobject_cast<QLineEdit*>(widget("编辑框_晶振"));
    ASSERT_NE(crystal, nullptr);
    crystal->setFocus(Qt::TabFocusReason);
    crystal->selectAll();
    QTest::keyClicks(crystal, QStringLiteral("x"));
    QApplication::processEvents();
    const auto* hint = qobject_cast<QPlainTextEdit*>(widget("编辑框_提示"));
    ASSERT_NE(hint, nullptr);
    ASSERT_FALSE(hint->toPlainText().isEmpty());
    bool hint_told = false;
    for (const Update& u : updates)
        if (u.object == hint && u.type == QAccessible::TextUpdated &&
            u.inserted == hint->toPlainText())
            hint_told = true;
    EXPECT_TRUE(hint_told);
    QAccessible::installUpdateHandler(nullptr);
}

class DisplayDarkScheme : public DisplayOnQt {
  protected:
    void SetUp() override {
        QApplication::setPalette(black_scheme());
        DisplayOnQt::SetUp();
    }
    void TearDown() override {
        DisplayOnQt::TearDown();
        QApplication::setPalette(QPalette());
    }
};

// Under the black scheme every caption, box and button of the designer reads
// at the core's contrast; the preview keeps the display's own colours.
// KAVELO_DARK_SCREENSHOT=out.png saves the window as drawn, to look at.
TEST_F(DisplayDarkScheme, EveryTextReadsAndThePreviewKeepsItsColours) {
    widget("编辑框_显示内容")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (const char* out = std::getenv("KAVELO_DARK_SCREENSHOT")) {
        EXPECT_TRUE(qt_top_level(window())->grab().save(QString::fromLocal8Bit(out), "PNG"));
    }
    for (const Record& r : records()) {
        const bool texted = r.kind == ControlKind::label || r.kind == ControlKind::button ||
                            r.kind == ControlKind::group_box || r.kind == ControlKind::combo_box ||
                            (r.kind == ControlKind::edit_box && !r.text.empty());
        if (!texted || (r.kind == ControlKind::combo_box && r.selected < 0)) continue;
        SCOPED_TRACE(readable(r));
        const Legibility seen = legibility(shot_of(window(), qt_widget(window(), r.name)));
        EXPECT_GE(seen.contrast, kReadableContrast);
        EXPECT_GE(seen.ink, 10) << "the text is drawn";
    }
    // The figures and the code the handlers wrote.
    for (const char* box : {"编辑框_代码", "编辑框_重装值", "编辑框_状态", "编辑框_命令行"}) {
        SCOPED_TRACE(box);
        EXPECT_GE(legibility(shot_of(window(), widget(box))).contrast, kReadableContrast);
    }
    // Red segments on the display's dark face, whatever the scheme.
    const QImage preview = shot_of(window(), widget("图形按钮_预览"));
    std::set<QRgb> colours;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) colours.insert(preview.pixel(x, y) & 0xFFFFFFU);
    EXPECT_EQ(colours.count(qRgb(255, 40, 40) & 0xFFFFFFU), 1U) << "lit";
    EXPECT_EQ(colours.count(qRgb(24, 24, 24) & 0xFFFFFFU), 1U) << "the face";
}

// The scale the test was started with (QT_SCALE_FACTOR), 1 without one.
double wanted_scale() {
    const char* given = std::getenv("QT_SCALE_FACTOR");
    return given != nullptr && given[0] != '\0' ? std::atof(given) : 1.0;
}

using DisplayScaled = DisplayOnQt;

// The colours of a picture's own pixels (a BMP the core gave the window).
std::set<QRgb> own_colours(const Picture& picture) {
    QImage image;
    image.loadFromData(picture.data(), static_cast<int>(picture.size()), "BMP");
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) | 0xFF000000U);
    return colours;
}

// The preview shows its picture's own colours, never a blend of two
// neighbours that a stretched picture would show; the drawn digit's segments
// are drawn for the device, each band across a bar one solid colour.
TEST_F(DisplayScaled, PicturesAreSharp) {
    EXPECT_DOUBLE_EQ(qt_top_level(window())->devicePixelRatioF(), wanted_scale());
    const std::set<QRgb> own = own_colours(window().picture(gbk("图形按钮_预览")));
    ASSERT_FALSE(own.empty());
    const QImage preview = widget("图形按钮_预览")->grab().toImage();
    int blends = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            if (own.count(preview.pixel(x, y) | 0xFF000000U) == 0) ++blends;
    EXPECT_EQ(blends, 0);
    // At a ratio of 1 a segment shows its picture's own pixels.
    if (wanted_scale() == 1.0) return;
    // Segment a lit; down its middle the outline, the fill, the outline.
    QTest::mouseClick(widget("图形按钮1"), Qt::LeftButton, {}, QPoint(35, 6));
    const QImage bar = widget("图形按钮1")->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < bar.height(); ++y) colours.insert(bar.pixel(bar.width() / 2, y));
    EXPECT_LE(colours.size(), 3U);
    EXPECT_EQ(colours.count(qRgb(255, 6, 6)), 1U) << "the lit fill";
}

// Every label, and every one-line box with the longest text the handlers
// write into it, shows its text whole at the scale.
TEST_F(DisplayScaled, TextsAreWhole) {
    for (const Record& r : records()) {
        QWidget* w = qt_widget(window(), r.name);
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            SCOPED_TRACE(readable(r));
            const QFontMetricsF metrics(label->font(), label);
            const QRectF ink = metrics.tightBoundingRect(label->text());
            const qreal advance = metrics.horizontalAdvance(label->text());
            const qreal left =
                (label->alignment() & Qt::AlignRight) != 0 ? label->width() - advance : 0;
            EXPECT_GE(left + ink.left(), 0);
            EXPECT_LE(left + ink.right(), label->width());
            EXPECT_LE(ink.height(), label->height());
        }
    }
    // The figures' longest: five-digit counts at a low refresh rate.
    auto* refresh = qobject_cast<QLineEdit*>(widget("编辑框_刷新率"));
    ASSERT_NE(refresh, nullptr);
    refresh->setFocus(Qt::TabFocusReason);
    refresh->selectAll();
    QTest::keyClicks(refresh, QStringLiteral("20"));
    QApplication::processEvents();
    for (const char* box :
         {"编辑框_实际刷新率", "编辑框_重装值", "编辑框_CPU占用", "编辑框_节拍", "编辑框_状态"}) {
        SCOPED_TRACE(box);
        auto* line = qobject_cast<QLineEdit*>(widget(box));
        ASSERT_NE(line, nullptr);
        QStyleOptionFrame option;
        option.initFrom(line);
        option.lineWidth = 1;
        const QRect room =
            line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
        const qreal advance = QFontMetricsF(line->font(), line).horizontalAdvance(line->text());
        std::cout << box << " " << line->text().toStdString() << " " << advance << " of "
                  << room.width() << "\n";
        // Qt keeps two pixels of margin either side inside the contents.
        EXPECT_LE(advance, room.width() - 4) << line->text().toStdString();
    }
}

}  // namespace
}  // namespace kavelo::test
