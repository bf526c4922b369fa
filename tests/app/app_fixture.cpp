/*
 * Drives the main window with simulated mouse and key input and reads its controls back for the
 * tests. SetUp opens a window whose handlers work on the fixture's codes, and TearDown destroys
 * it. Clicks on controls go through click_at to the native top-level window, so Qt itself decides
 * which widget receives them.
 */
#include "app_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "handlers.h"
#include "open_main_window.h"
#include "qt_window.h"
#include "segments.h"

namespace kavelo::test {
namespace {

Text segment_button(int n) { return gbk("图形按钮" + std::to_string(n)); }

// A pixel inside each shape: the middle of the bar or dot.
QPoint inside_shape(const QWidget* button) { return {button->width() / 2, button->height() / 2}; }

}  // namespace

void AppTest::SetUp() {
    window = open_main_window(main_window_handlers(codes));
    ASSERT_NE(window, nullptr);
}

void AppTest::TearDown() {
    window.reset();
    // Events left over from the destroyed window are handled here, before the next test opens its
    // own.
    QApplication::processEvents();
}

QWidget* AppTest::widget(const char* utf8_name) const {
    QWidget* w = qt_widget(*window, gbk(utf8_name));
    // A non-fatal check, since gtest's ASSERT macros need a function returning void; after the
    // failure is recorded the null pointer is still returned.
    EXPECT_NE(w, nullptr) << utf8_name;
    return w;
}

QWindow* AppTest::handle() const { return qt_top_level(*window)->windowHandle(); }

// The point is given in the control's coordinates and mapped to the top-level window, because that
// is where the event is sent.
void AppTest::click_at(const QWidget* control, QPoint local) const {
    QTest::mouseClick(handle(), Qt::LeftButton, {}, control->mapTo(qt_top_level(*window), local));
}

void AppTest::click_segment(int n) const {
    const QWidget* button = qt_widget(*window, segment_button(n));
    ASSERT_NE(button, nullptr);
    click_at(button, inside_shape(button));
}

void AppTest::double_click_segment(int n) const {
    const QWidget* button = qt_widget(*window, segment_button(n));
    ASSERT_NE(button, nullptr);
    const QPoint at = button->mapTo(qt_top_level(*window), inside_shape(button));
    // Press, release, the double click's press, release: as the platform delivers it.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, at);
}

void AppTest::click_button(const char* utf8_name) const {
    const QWidget* button = widget(utf8_name);
    click_at(button, {button->width() / 2, button->height() / 2});
}

void AppTest::choose_character(int index) const {
    auto* combo = qobject_cast<QComboBox*>(widget("组合框1"));
    ASSERT_NE(combo, nullptr);
    click_at(combo, {combo->width() / 2, combo->height() / 2});
    QAbstractItemView* view = combo->view();
    QWidget* popup = view->window();
    // The popup is a window of its own, and must be on screen before its handle can take the
    // click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const QModelIndex item = combo->model()->index(index, 0);
    // An item outside the visible part of the list has no clickable position, so it is scrolled
    // into view before its rectangle is read.
    view->scrollTo(item);
    const QPoint at = view->viewport()->mapTo(popup, view->visualRect(item).center());
    QTest::mouseMove(popup->windowHandle(), at);
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // not part of the opening click
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();  // the queued list-item-selected event
}

void AppTest::type_pin(int tag, const QString& text) const {
    type_into(qt_widget(*window, window->find_edit_box_by_tag(tag)), text);
}

void AppTest::type_into(QWidget* box, const QString& text) const {
    ASSERT_NE(box, nullptr);
    // A closed message box leaves the window inactive; the user's click brings it back.
    qt_top_level(*window)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt_top_level(*window)));
    click_at(box, {box->width() / 2, box->height() / 2});
    // A disabled box takes no focus, so typing into a locked pin box fails here.
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(handle(), Qt::Key_End);
    // Two backspaces from the end empty a box of up to two characters and do nothing on an empty
    // one.
    QTest::keyClick(handle(), Qt::Key_Backspace);
    QTest::keyClick(handle(), Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// The two names ending in 2 are the bit strings, the other two the codes; the order is that of
// CodeBoxes.
CodeBoxes AppTest::code_boxes() const {
    return {window->text(gbk("编辑框_共阴2")), window->text(gbk("编辑框_共阴")),
            window->text(gbk("编辑框_共阳2")), window->text(gbk("编辑框_共阳"))};
}

bool AppTest::segment_lit(int n) const { return is_segment_lit(*window, segment_button(n)); }

std::string AppTest::lit_segments() const {
    std::string bits;
    // Counting down puts dp first, so a, b and c alone read "00000111".
    for (int n = 8; n >= 1; --n) bits += segment_lit(n) ? '1' : '0';
    return bits;
}

bool AppTest::pin_box_enabled(int tag) const {
    return !std::get<bool>(window->property(window->find_edit_box_by_tag(tag), prop_disabled));
}

Text AppTest::output_text() const { return window->text(gbk("编辑框_常用")); }

}  // namespace kavelo::test
