#include "qt_driver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "expectations.h"
#include "gbk.h"
#include "layout.h"
#include "qt_window.h"
#include "segment_codes.h"
#include "segment_pixels.h"
#include "utf8.h"
#include "widgets/picture_button.h"
#include "window.h"

namespace kavelo::storm {
namespace {

struct KeyName {
    const char* name;
    Qt::Key key;
};

constexpr KeyName kKeys[] = {
    {"ArrowDown", Qt::Key_Down}, {"ArrowUp", Qt::Key_Up},
    {"ArrowLeft", Qt::Key_Left}, {"ArrowRight", Qt::Key_Right},
    {"Home", Qt::Key_Home},      {"End", Qt::Key_End},
    {"Enter", Qt::Key_Return},   {"Escape", Qt::Key_Escape},
    {"F4", Qt::Key_F4},          {"Backspace", Qt::Key_Backspace},
    {"Delete", Qt::Key_Delete},  {"Tab", Qt::Key_Tab},
    {" ", Qt::Key_Space},
};

Qt::Key key_named(const std::string& name) {
    for (const KeyName& k : kKeys)
        if (name == k.name) return k.key;
    // Qt's codes of letters and digits are their upper-case characters.
    if (name.size() == 4 && name.starts_with("Key") && name[3] >= 'A' && name[3] <= 'Z')
        return Qt::Key(name[3]);
    if (name.size() == 6 && name.starts_with("Digit") && name[5] >= '0' && name[5] <= '9')
        return Qt::Key(name[5]);
    ADD_FAILURE() << "the storm asked for an unknown key " << name;
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers modifiers_named(const std::vector<std::string>& names) {
    Qt::KeyboardModifiers result;
    for (const std::string& name : names) {
        if (name == "Control") result |= Qt::ControlModifier;
        if (name == "Alt") result |= Qt::AltModifier;
        if (name == "Shift") result |= Qt::ShiftModifier;
    }
    return result;
}

// The key a keyboard would report with a character: the letter or digit key
// for ASCII, no particular key for the rest (as an input method sends them).
Qt::Key key_of(const QString& character) {
    const char16_t c = character.size() == 1 ? character.at(0).unicode() : 0;
    if (c >= u'a' && c <= u'z') return Qt::Key(Qt::Key_A + (c - u'a'));
    if (c >= u' ' && c < 0x7F) return Qt::Key(c);
    return Qt::Key_unknown;
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

QtDriver::QtDriver(Window& window, const SegmentCodes& codes)
    : QtDriver(window, &codes, Layout::main()) {}

QtDriver::QtDriver(Window& window, const Layout& layout) : QtDriver(window, nullptr, layout) {}

QtDriver::QtDriver(Window& window, const SegmentCodes* codes, const Layout& layout)
    : window_(window),
      codes_(codes),
      layout_(layout),
      top_(qt_top_level(window)),
      answerer_([main = codes != nullptr](const test::MessageBoxAnswerer::Seen& box) {
          // On the main window anything but the pin check's box (a fatal
          // fault's report, say) must be reported now: answering it may end
          // the process. Another window's boxes are its table's to check.
          if (main && box.title != QString::fromUtf8(kPinCheckTitle))
              ADD_FAILURE() << "unexpected message box \"" << utf8(box.title)
                            << "\": " << utf8(box.text);
      }) {
    for (const ControlPlace& place : layout_.controls()) names_[control(place.name)] = place.name;
}

QWidget* QtDriver::control(const std::string& utf8_name) const {
    return qt_widget(window_, gbk(utf8_name));
}

std::string QtDriver::misplaced_controls() const {
    std::string misplaced;
    for (const ControlPlace& place : layout_.controls()) {
        const QWidget* widget = control(place.name);
        const QPoint at = widget->mapTo(top_, QPoint(0, 0));
        const Rect& r = place.rect;
        if (at != QPoint(r.left, r.top) || widget->size() != QSize(r.width, r.height))
            misplaced += " " + place.name;
    }
    return misplaced;
}

QComboBox* QtDriver::list() const { return qobject_cast<QComboBox*>(control("组合框1")); }

QComboBox* QtDriver::open_combo() const {
    for (const ControlPlace& place : layout_.controls()) {
        if (place.kind != ControlKind::combo_box) continue;
        auto* combo = qobject_cast<QComboBox*>(control(place.name));
        if (combo != nullptr && combo->view()->window()->isVisible()) return combo;
    }
    return nullptr;
}

QWidget* QtDriver::open_popup() const {
    const QComboBox* combo = open_combo();
    return combo != nullptr ? combo->view()->window() : nullptr;
}

std::pair<QWindow*, QPoint> QtDriver::target(Point at) const {
    const QPoint in_top(at.x, at.y);
    if (QWidget* popup = open_popup()) {
        const QPoint global = top_->mapToGlobal(in_top);
        if (popup->rect().contains(popup->mapFromGlobal(global)))
            return {popup->windowHandle(), popup->mapFromGlobal(global)};
    }
    return {top_->windowHandle(), in_top};
}

QWindow* QtDriver::key_target() const {
    QWidget* popup = open_popup();
    return popup != nullptr ? popup->windowHandle() : top_->windowHandle();
}

void QtDriver::click(Point at) const {
    const auto [window, point] = target(at);
    // Moving onto the point first is what lets the open list take the click
    // as a choice (away from the click that opened it).
    QTest::mouseMove(window, point);
    QTest::mouseClick(window, Qt::LeftButton, {}, point);
}

// Two clicks within the double-click time. A message box raised by the first
// keeps the second from the window, as it does with a user's mouse: the box
// is modal while up, and the second press comes while it is.
void QtDriver::double_click(Point at) {
    const auto [window, point] = target(at);
    const std::size_t boxes_before = answerer_.seen().size();
    QTest::mouseMove(window, point);
    QTest::mouseClick(window, Qt::LeftButton, {}, point);
    if (answerer_.seen().size() != boxes_before) return;
    // mouseClick moves the test clock past the double-click time; the second
    // press of a double click comes within it.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    QTest::mouseRelease(window, Qt::LeftButton, {}, point);
}

// The button held between the two: the window that took the press keeps the
// mouse until the release, wherever that comes.
void QtDriver::press(Point at) const {
    const auto [window, point] = target(at);
    QTest::mouseMove(window, point);
    QTest::mousePress(window, Qt::LeftButton, {}, point);
}

void QtDriver::release(Point at) const {
    const auto [window, point] = target(at);
    QTest::mouseMove(window, point);
    QTest::mouseRelease(window, Qt::LeftButton, {}, point);
}

// The pixel as the widget under it paints it: the open list where it covers
// the point, else the main window with its controls.
Rgb QtDriver::pixel_at(Point at) const {
    QWidget* shown = top_;
    QPoint point(at.x, at.y);
    if (QWidget* popup = open_popup()) {
        const QPoint in_popup = popup->mapFromGlobal(top_->mapToGlobal(point));
        if (popup->rect().contains(in_popup)) {
            shown = popup;
            point = in_popup;
        }
    }
    // The whole widget: a part of it grabbed alone can miss what its
    // children paint over it.
    const QColor c = shown->grab().toImage().pixelColor(point);
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

void QtDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    // Shift+Tab arrives as Backtab, as the platform delivers it.
    if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier)) key = Qt::Key_Backtab;
    QTest::keyClick(key_target(), key, modifiers);
}

void QtDriver::type(const std::string& text) const {
    for (const std::string& character : characters_of(text)) {
        const QString c = QString::fromUtf8(character);
        QTest::sendKeyEvent(QTest::Click, key_target(), key_of(c), c, Qt::NoModifier);
    }
}

void QtDriver::commit(const std::string& text, const std::string& composition) const {
    QObject* target = QGuiApplication::focusObject();
    if (target == nullptr) return;
    const QString letters = QString::fromUtf8(composition);
    for (qsizetype n = 1; n <= letters.size(); ++n) {
        QInputMethodEvent composing(letters.left(n), {});
        QCoreApplication::sendEvent(target, &composing);
    }
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(text));
    QCoreApplication::sendEvent(target, &event);
}

void QtDriver::perform(const Action& action) {
    switch (action.kind) {
        case ActionKind::observe:
        case ActionKind::answer_box:  // boxes are answered as they come up
            break;
        case ActionKind::restart:
            ADD_FAILURE() << "an in-process driver is made anew with a new window";
            break;
        case ActionKind::tick:
            wait_for_ticks(action.count);
            break;
        case ActionKind::click:
            click(action.at);
            break;
        case ActionKind::double_click:
            double_click(action.at);
            break;
        case ActionKind::press:
            press(action.at);
            break;
        case ActionKind::release:
            release(action.at);
            break;
        case ActionKind::probe:
            // What the last input queued (the open list's current row) is
            // drawn first.
            QApplication::processEvents();
            probed_ = pixel_at(action.at);
            break;
        case ActionKind::key:
            key(key_named(action.key), modifiers_named(action.modifiers));
            break;
        case ActionKind::type:
            type(action.text);
            break;
        case ActionKind::paste:
            QGuiApplication::clipboard()->setText(QString::fromUtf8(action.text));
            key(Qt::Key_V, Qt::ControlModifier);
            break;
        case ActionKind::commit:
            commit(action.text, action.composition);
            break;
    }
    // The queued list-item-selected event, and the window's activation back
    // as the window manager gives it when a message box closes.
    QApplication::processEvents();
    if (top_->isVisible() && !top_->isActiveWindow() && open_popup() == nullptr) {
        top_->activateWindow();
        QApplication::processEvents();
    }
}

std::string QtDriver::text_of(const char* utf8_name) const {
    return utf8(from_gbk(window_.text(gbk(utf8_name))));
}

std::string QtDriver::focus_name() const {
    for (const QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        const auto found = names_.find(w);
        if (found != names_.end()) return found->second;
    }
    return {};
}

void QtDriver::wait_for_ticks(int count) const {
    auto* timer = top_->findChild<QTimer*>(QStringLiteral("kavelo-window-timer"));
    if (timer == nullptr || !timer->isActive()) {
        ADD_FAILURE() << "the window's timer is not running";
        return;
    }
    // The window's own connection runs first: once a tick is counted here,
    // its handler has run.
    int ticks = 0;
    const QMetaObject::Connection counting =
        QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
    QElapsedTimer waited;
    waited.start();
    const qint64 limit = 2000 + static_cast<qint64>(count) * timer->interval() * 4;
    while (ticks < count && waited.elapsed() < limit && timer->isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(counting);
    if (ticks < count)
        ADD_FAILURE() << "the window's timer ticked " << ticks << " times, not " << count;
}

ObservedState QtDriver::observe() {
    ObservedState state;
    state.window_shown = top_->isVisible();
    observe_open_list(state);
    state.focus = focus_name();
    if (codes_ != nullptr) observe_main_window(state);
    observe_by_name(state);
    state.pixel = std::exchange(probed_, std::nullopt);
    for (const auto& box : answerer_.take_seen())
        state.answered_boxes.push_back({utf8(box.title), utf8(box.text), box.buttons});
    return state;
}

void QtDriver::observe_open_list(ObservedState& state) const {
    const QComboBox* combo = open_combo();
    state.list_open = combo != nullptr;
    if (combo == nullptr) return;
    const QAbstractItemView* view = combo->view();
    const int field_top = combo->mapTo(top_, QPoint(0, 0)).y();
    const QWidget* popup = open_popup();
    state.list_height =
        top_->mapFromGlobal(popup->mapToGlobal(QPoint(0, popup->height()))).y() - field_top;
    state.list_highlight = view->currentIndex().row();
    const QRect area = view->viewport()->rect();
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QRect item = view->visualRect(view->model()->index(row, 0));
        if (!area.contains(item)) continue;
        const QPoint centre = top_->mapFromGlobal(view->viewport()->mapToGlobal(item.center()));
        state.list_rows.push_back({row, {centre.x(), centre.y()}});
    }
}

void QtDriver::observe_main_window(ObservedState& state) const {
    state.selection = list()->currentIndex();
    for (std::size_t pin = 0; pin < 8; ++pin) {
        const auto* box = qobject_cast<const QLineEdit*>(control(pin_box_name(pin)));
        state.pins.at(pin) = utf8(box->text());
        state.pins_enabled.at(pin) = box->isEnabled();
        // The bytes the button shows, read in place: a copy after every
        // action would cost more than the rest of the look.
        const auto* button = qobject_cast<const PictureButton*>(control(segment_name(pin)));
        const auto shows = [&](bool lit) {
            const auto image = segment_image(shape_of(pin), lit);
            return button != nullptr &&
                   std::equal(button->picture().begin(), button->picture().end(), image.begin(),
                              image.end());
        };
        state.segments += shows(true) ? '1' : (shows(false) ? '0' : '?');
    }
    state.codes = {text_of("编辑框_共阴2"), text_of("编辑框_共阴"), text_of("编辑框_共阳2"),
                   text_of("编辑框_共阳")};
    state.output = text_of("编辑框_常用");
    if (auto* output = qobject_cast<QPlainTextEdit*>(control("编辑框_常用"))) {
        auto* layout =
            qobject_cast<QPlainTextDocumentLayout*>(output->document()->documentLayout());
        int lines = 0;
        for (QTextBlock block = output->document()->begin(); block.isValid();
             block = block.next()) {
            // Blocks out of sight are laid out only when asked.
            if (layout != nullptr) layout->ensureBlockLayout(block);
            lines += block.layout()->lineCount();
        }
        state.output_lines = lines;
    }
    state.engine_bits = std::array<std::string, 2>{codes_->cathode_bits, codes_->anode_bits};
}

void QtDriver::observe_by_name(ObservedState& state) const {
    for (const ControlPlace& place : layout_.controls()) {
        const QWidget* widget = control(place.name);
        if (widget == nullptr) continue;
        state.enabled[place.name] = widget->isEnabled();
        if (place.kind == ControlKind::edit_box) {
            state.edit_texts[place.name] = text_of(place.name.c_str());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            state.combo_selections[place.name] = combo->currentIndex();
        }
    }
    state.clipboard = utf8(QGuiApplication::clipboard()->text());
}

}  // namespace kavelo::storm
