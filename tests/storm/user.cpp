/*
 * Turns a user's gestures into Qt input events for the window and its character list. Controls are
 * looked up again on each call, so the only state held is the reference to the window. Clicks,
 * keys and typed text enter through the main window's handle and Qt routes them on; commits go
 * straight to the focus object. The open list is a window of its own with its own handle, so
 * open_list has to succeed before a row is chosen or the list dismissed.
 */
#include "user.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <utility>

#include "characters.h"
#include "gbk.h"
#include "qt_window.h"
#include "window.h"

namespace kavelo::storm {
namespace {

// The key a keyboard would report with a character: the letter or digit key
// for ASCII, no particular key for the rest (as an input method sends them).
Qt::Key key_of(const QString& character) {
    // A surrogate pair has size 2, so it becomes 0 here and falls through to Key_unknown.
    const char16_t c = character.size() == 1 ? character.at(0).unicode() : 0;
    // Qt numbers letter keys by their capitals: 'c' gives Key_A + 2, which is Key_C. Capitals,
    // digits and punctuation already equal their key values.
    if (c >= u'a' && c <= u'z') return Qt::Key(Qt::Key_A + (c - u'a'));
    if (c >= u' ' && c < 0x7F) return Qt::Key(c);
    return Qt::Key_unknown;
}

}  // namespace

User::User(Window& window) : window_(window) {}

QWidget* User::control(const char* utf8_name) const { return qt_widget(window_, gbk(utf8_name)); }

QComboBox* User::character_list() const { return qobject_cast<QComboBox*>(control("组合框1")); }

QWindow* User::handle() const { return qt_top_level(window_)->windowHandle(); }

// The view sits inside a popup window, whose handle exists only once that popup has been created,
// so the list must have been shown.
QWindow* User::list_handle() const { return character_list()->view()->window()->windowHandle(); }

void User::click(const QWidget* control, QPoint local) const {
    // The event goes to the whole window, so the point is translated from the control's
    // coordinates to the window's.
    QTest::mouseClick(handle(), Qt::LeftButton, {}, control->mapTo(qt_top_level(window_), local));
}

void User::click_centre(const QWidget* control) const { click(control, control->rect().center()); }

void User::double_click(const QWidget* control, QPoint local) const {
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, control->mapTo(qt_top_level(window_), local));
}

void User::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(handle(), key, modifiers);
}

void User::type(const QString& text) const {
    for (const QString& character : characters_of(text))
        QTest::sendKeyEvent(QTest::Click, handle(), key_of(character), character, Qt::NoModifier);
}

void User::commit_input(const QString& text) const {
    QObject* target = QGuiApplication::focusObject();
    // Without a focus object the text is dropped silently.
    if (target == nullptr) return;
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

void User::paste(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
    key(Qt::Key_V, Qt::ControlModifier);
}

bool User::open_list(bool keyboard) const {
    QComboBox* list = character_list();
    if (keyboard) {
        key(Qt::Key_Down, Qt::AltModifier);
    } else {
        click_centre(list);
    }
    // Read straight after the input, with no waiting for later events.
    return list->view()->isVisible();
}

int User::highlighted_row() const { return character_list()->view()->currentIndex().row(); }

void User::list_key(Qt::Key key) const { QTest::keyClick(list_handle(), key); }

void User::choose_with_keys(int row) const {
    // The fewest presses: arrows from the highlighted row, or Home or End first.
    const int last = character_list()->count() - 1;
    int at = highlighted_row();
    // With 16 rows and row 12 highlighted, row 2 is 10 presses away but only 2 from the top, so
    // Home goes first. With no highlight `at` is -1, and Home is pressed for any row.
    if (row < std::abs(row - at)) {
        list_key(Qt::Key_Home);
        at = 0;
    } else if (last - row < std::abs(row - at)) {
        list_key(Qt::Key_End);
        at = last;
    }
    for (; at < row; ++at) list_key(Qt::Key_Down);
    for (; at > row; --at) list_key(Qt::Key_Up);
    list_key(Qt::Key_Return);
}

std::pair<int, int> User::visible_rows() const {
    const QAbstractItemView* view = character_list()->view();
    const QRect area = view->viewport()->rect();
    int first = -1;
    int last = -1;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        // A row cut off at the edge is not contained and does not count; if no row fits whole, the
        // result is {-1, -1}.
        if (!area.contains(view->visualRect(view->model()->index(row, 0)))) continue;
        if (first < 0) first = row;
        last = row;
    }
    return {first, last};
}

void User::choose_with_mouse(int row) const {
    const QAbstractItemView* view = character_list()->view();
    QWidget* popup = view->window();
    const QRect item = view->visualRect(view->model()->index(row, 0));
    // The item's rectangle is in viewport coordinates while the events go to the popup, hence the
    // mapping.
    const QPoint at = view->viewport()->mapTo(popup, item.center());
    // Moving onto the item (away from the click that opened the list) is what
    // lets the list take the next click as a choice.
    QTest::mouseMove(popup->windowHandle(), at);
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
}

void User::dismiss_list() const { list_key(Qt::Key_F4); }

void User::reactivate() const {
    if (qt_top_level(window_)->isActiveWindow()) return;
    qt_top_level(window_)->activateWindow();
    // Lets the activation change be handled before the next input is sent.
    QApplication::processEvents();
}

}  // namespace kavelo::storm
