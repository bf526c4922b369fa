/*
 * Turns a window plan into Qt widgets and carries calls and events between them and the core.
 * build must come first: it copies the records and the accessible data, makes the top-level window
 * and one widget for each planned control, and stores them under the index of their record, with
 * the window at 0. Later calls find their widget through that index. User actions go back through
 * events_.raise with the same index, while two event filters hand key presses to the core's rules
 * and carry out the answers.
 */
#include "qt_window.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <exception>
#include <functional>

#include "drop_down_list.h"
#include "escape_key.h"
#include "focus_order.h"
#include "fonts.h"
#include "gbk.h"
#include "look.h"
#include "widgets/edit_box.h"
#include "widgets/edit_box_accessible.h"
#include "widgets/list_combo_box.h"
#include "widgets/picture_button.h"
#include "widgets/picture_button_accessible.h"
#include "widgets/shape_box.h"
#include "window_manager_hints.h"
#include "window_placement.h"
#include "window_system.h"

namespace kavelo {
namespace {

// Esc and Tab: the window looks at the keys before its controls do; it
// closes when the core says so (escape_key.h), and Tab moves the focus as
// the core's order and rules say (focus_order.h), not by Qt's chain.
class WindowKeys : public QObject {
  public:
    WindowKeys(QWidget* window, bool esc_closes, std::function<void(bool)> tab)
        : QObject(window), window_(window), esc_closes_(esc_closes), tab_(std::move(tab)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            const Qt::KeyboardModifiers m = key->modifiers();
            // Qt as a rule reports Shift+Tab as Key_Backtab, so either that key or the Shift flag
            // counts as shift for the core.
            const TabAnswer answer =
                tab_pressed({key->key() == Qt::Key_Backtab || m.testFlag(Qt::ShiftModifier),
                             m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier),
                             m.testFlag(Qt::MetaModifier)});
            if (answer == TabAnswer::pass_on) return false;
            // The key counts as used even when move_focus finds no stop, which keeps Qt from
            // running its own focus chain.
            tab_(answer == TabAnswer::backwards);
            return true;
        }
        if (key->key() != Qt::Key_Escape) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        EscapePress press;
        press.esc_closes = esc_closes_;
        press.box_up = message_box_up();
        press.ctrl = key->modifiers().testFlag(Qt::ControlModifier);
        press.alt = key->modifiers().testFlag(Qt::AltModifier);
        press.meta = key->modifiers().testFlag(Qt::MetaModifier);
        // A key meant for another window of ours: an open list's popup.
        press.list_open = widget == nullptr || widget->window() != window_;
        if (escape_pressed(press) != EscapeAnswer::close_window) return false;
        window_->close();
        return true;
    }

  private:
    QWidget* window_;
    bool esc_closes_;
    std::function<void(bool)> tab_;
};

// The drawn digit's keys and focus mark, as the core decides them
// (segment_box.h): installed on the segment buttons after WindowKeys, so it
// sees their keys first and leaves Tab and Esc to it.
class SegmentKeys : public QObject {
  public:
    SegmentKeys(QObject* parent, std::function<bool(QObject*, const QKeyEvent&)> key,
                std::function<void(QObject*, bool)> focus)
        : QObject(parent), key_(std::move(key)), focus_(std::move(focus)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                // True ends the key here, so neither WindowKeys nor the button gets it. False
                // passes it to WindowKeys and then, unless taken there, to the button.
                return key_(watched, *static_cast<QKeyEvent*>(event));
            case QEvent::KeyRelease:
                // The button's own Space would click on release.
                return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                focus_(watched, event->type() == QEvent::FocusIn);
                return false;
            default:
                return false;
        }
    }

  private:
    std::function<bool(QObject*, const QKeyEvent&)> key_;
    std::function<void(QObject*, bool)> focus_;
};

SegmentKey segment_key_of(int key) {
    switch (key) {
        case Qt::Key_Left:
            return SegmentKey::left;
        case Qt::Key_Right:
            return SegmentKey::right;
        case Qt::Key_Up:
            return SegmentKey::up;
        case Qt::Key_Down:
            return SegmentKey::down;
        case Qt::Key_Home:
            return SegmentKey::home;
        case Qt::Key_End:
            return SegmentKey::end;
        case Qt::Key_Space:
            return SegmentKey::space;
        default:
            return SegmentKey::other;
    }
}

// The description's colours, or the system's whole where they take over
// (system_palette.h): captions in its text colour on its face, the list's
// field as the look draws it, a transparent label's text on the board beneath.
void set_text_colours(QWidget* widget, const Record& record, bool on_board = false) {
    // Taken before the local QPalette below, whose name hides the function palette() for the rest
    // of the body.
    const Palette& p = palette();
    QPalette palette = widget->palette();
    QColor text = to_qcolor(record.text_colour);
    QColor background = to_qcolor(record.background.colour);
    if (p.from_system) {
        const bool field = record.kind == ControlKind::combo_box;
        // A combo box uses the look's own text and field colours. A label on a shape box needs a
        // colour readable on p.field, since make_widget fills the board with that colour, not with
        // the face, when the system's colours take over.
        text = to_qcolor(field ? p.look.text : on_board ? readable_on(p.field, p.text) : p.text);
        background = to_qcolor(field ? p.look.field : p.face);
        palette.setColor(QPalette::ButtonText, text);
    }
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    // The background kind decides which roles change: face ignores the local background and takes
    // face_colour(), colour sets Base as well as Window, and none leaves both roles alone and only
    // stops the fill.
    switch (record.background.kind) {
        case Background::Kind::face:
            palette.setColor(QPalette::Window, face_colour());
            widget->setAutoFillBackground(true);
            break;
        case Background::Kind::colour:
            palette.setColor(QPalette::Window, background);
            palette.setColor(QPalette::Base, background);
            widget->setAutoFillBackground(true);
            break;
        case Background::Kind::none:
            widget->setAutoFillBackground(false);
            break;
    }
    widget->setPalette(palette);
}

// A push button's caption, where the system's colours take over.
void set_button_colours(QWidget* button) {
    const Palette& p = palette();
    if (!p.from_system) return;
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, to_qcolor(p.face));
    palette.setColor(QPalette::ButtonText, to_qcolor(p.look.text));
    button->setPalette(palette);
}

QLabel* make_label(const Record& record, QWidget* parent, bool on_board) {
    auto* label = new QLabel(parent);
    // Left to itself, QLabel guesses the format and would show a caption that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(from_gbk(record.text));
    label->setFont(description_font(record.font));
    label->setAlignment(horizontal_alignment(record.align) | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setFrameShape(QFrame::NoFrame);
    label->setMargin(0);
    label->setIndent(0);
    set_text_colours(label, record, on_board);
    // Has to follow set_text_colours, which switches the background fill on for the face and
    // colour kinds; in the other order the label would cover the segments beneath.
    if (record.kind == ControlKind::trans_label) {
        // Draws only its text, and lets the mouse reach the segments beneath.
        label->setAutoFillBackground(false);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return label;
}

QWidget* make_top_level(const Record& record, Size client_area) {
    auto* window = new QWidget(nullptr, Qt::Window);
    // CustomizeWindowHint switches off the default title bar hints, so the window gets the ones
    // named here and the two the record may add.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    if (record.minimise_button) flags |= Qt::WindowMinimizeButtonHint;
    if (record.maximise_button) flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(from_gbk(record.text));
    const QSize client(client_area.width, client_area.height);
    if (record.resizable) {
        window->resize(client);
    } else {
        window->setFixedSize(client);
    }
    // Places the frame, not the client area; show() replaces the position when the record is
    // centred and a screen is found.
    window->move(record.left, record.top);
    window->setFont(qt_font(default_gui_font()));
    set_text_colours(window, record);
    if (!record.icon.empty()) {
        const QIcon icon(QStringLiteral(":/kavelo/") + QString::fromStdString(record.icon));
        if (!icon.isNull()) window->setWindowIcon(icon);
    }
    return window;
}

}  // namespace

QtWindow::~QtWindow() = default;

std::optional<std::size_t> QtWindow::build(const WindowPlan& plan) {
    records_ = plan.records;
    use_fixed_texts(records_);
    accessible_ = plan.accessible;
    // The factories go in before the first widget: Qt keeps the accessible interface it first
    // makes for an object, so one made too early would stay the plain one.
    install_picture_button_accessibility();
    install_edit_box_accessibility();
    const Record& window_record = records_.front();
    top_level_.reset(make_top_level(window_record, plan.client));
    widgets_.assign(records_.size(), nullptr);
    widgets_.front() = top_level_.get();
    top_level_->setObjectName(from_gbk(window_record.name));

    for (const PlannedControl& c : plan.controls) {
        // The parent is looked up in widgets_, so it must come before its children in
        // plan.controls; a slot still null would give a control without parent. Connecting comes
        // after making, so setting the first values raises no events.
        widgets_[c.index] = make_widget(records_[c.index], c.picture, widgets_[c.parent]);
        connect_events(c.index, widgets_[c.index]);
        // A control's label must have been made earlier in the list to become its buddy; one not
        // made yet is passed over.
        apply_accessible(c.index);
    }

    // Qt's focus chain follows the core's Tab order.
    QWidget* previous = nullptr;
    for (const std::size_t i : plan.tab_order) {
        // Qt wants the chain built pair by pair from the front: the order 3, 5, 4 gives the calls
        // (3, 5) and (5, 4).
        if (previous != nullptr) QWidget::setTabOrder(previous, widgets_[i]);
        previous = widgets_[i];
    }
    tab_order_ = plan.tab_order;
    // The window sees every key first, also those sent to its controls.
    auto* filter = new WindowKeys(top_level_.get(), window_record.esc_closes,
                                  [this](bool backwards) { move_focus(backwards); });
    // A filter sees just the events of the objects it is installed on, so the window and each
    // control get it. The entries are used unchecked, so plan.controls must cover each record
    // after the first.
    for (QWidget* w : widgets_) w->installEventFilter(filter);
    segment_box_ = plan.segment_box;
    if (segment_box_) {
        auto* keys = new SegmentKeys(
            top_level_.get(),
            [this](QObject* watched, const QKeyEvent& key) { return segment_key(watched, key); },
            [this](QObject* watched, bool in) { segment_focus(watched, in); });
        for (const std::size_t s : segment_box_->segments) {
            widgets_[s]->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it is
            widgets_[s]->installEventFilter(keys);
        }
    }
    return std::nullopt;
}

// Each case makes its widget with the parent as owner and sets what is peculiar to the kind; what
// the kinds share is set once after the switch. A new case must set w, which is used there
// unchecked.
QWidget* QtWindow::make_widget(const Record& r, const Picture& picture, QWidget* parent) {
    QWidget* w = nullptr;
    switch (r.kind) {
        case ControlKind::window:  // the plan holds none
        case ControlKind::group_box: {
            auto* box = new QGroupBox(from_gbk(r.text), parent);
            box->setFont(description_font(r.font));
            set_text_colours(box, r);
            w = box;
            break;
        }
        case ControlKind::label:
        case ControlKind::trans_label:
            w = make_label(r, parent, qobject_cast<ShapeBox*>(parent) != nullptr);
            break;
        case ControlKind::edit_box:
            w = make_edit_box(r, parent);
            break;
        case ControlKind::button: {
            auto* button = new QPushButton(from_gbk(r.text), parent);
            button->setFont(description_font(r.font));
            // No default button: Enter means nothing to the window.
            button->setAutoDefault(false);
            button->setDefault(false);
            set_button_colours(button);
            w = button;
            break;
        }
        case ControlKind::picture_button: {
            auto* button = new PictureButton(to_qcolor(r.transparent_colour), parent);
            button->setGeometry(r.left, r.top, r.width, r.height);
            button->set_picture(picture);
            w = button;
            break;
        }
        case ControlKind::combo_box: {
            auto* combo =
                new ListComboBox(open_list_height(r, r.height), list_row_height(r), parent);
            combo->setFont(description_font(r.font));
            set_text_colours(combo, r);
            for (const Text& item : r.items) combo->addItem(from_gbk(item));
            // Comes after the items: Qt checks the index against the rows present, and the first
            // row added to an empty list becomes current by itself, so a selected of -1 has to be
            // set here to leave the choice empty.
            combo->setCurrentIndex(r.selected);
            w = combo;
            break;
        }
        case ControlKind::shape_box: {
            // The system's colours where they take over: the board under the
            // segments as a field, its outline as text.
            const Palette& p = palette();
            w = new ShapeBox(to_qcolor(p.from_system ? p.text : r.outline_colour), r.outline_width,
                             to_qcolor(p.from_system ? p.field : r.fill), parent);
            break;
        }
    }
    w->setObjectName(from_gbk(r.name));
    w->setGeometry(r.left, r.top, r.width, r.height);
    w->setFocusPolicy(r.has(flag_focus) ? Qt::StrongFocus : Qt::NoFocus);
    w->setEnabled(!r.has(flag_disabled));
    // On a child of a window not yet shown this only records the wish; the child appears with its
    // parent.
    w->setVisible(r.has(flag_visible));
    return w;
}

// Raises number 0 for a click or a choice and 1 for an edit. The button branch takes push buttons
// and picture buttons alike, and a press by assistive technology arrives here too, since
// PictureButtonAccessible calls click(). Qt sends activated for the user's choices and not for
// setCurrentIndex, so set_current_selection raises nothing.
void QtWindow::connect_events(std::size_t control, QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [this, control] { events_.raise(control, 0); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Queued: the handler runs once the list has closed and the choice is in place.
        QObject::connect(
            combo, &QComboBox::activated, combo, [this, control] { events_.raise(control, 0); },
            Qt::QueuedConnection);
    } else if (records_[control].kind == ControlKind::edit_box) {
        on_user_edit(widget, [this, control] { events_.raise(control, 1); });
    }
}

void QtWindow::show() {
    const Record& r = records_.front();
    if (r.centred) {
        if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
            const QRect area = screen->availableGeometry();
            const FramePosition at =
                centred_frame({area.x(), area.y(), area.width(), area.height()}, r.width, r.height);
            top_level_->move(at.left, at.top);
        }
    }
    top_level_->show();
    // Qt writes the window manager's hints when it creates the native window,
    // so ours go in after that.
    if (!r.resizable && !r.minimise_button && !r.maximise_button) forbid_resizing(*top_level_);
}

// Null for an index past the records. The picture and selection methods below cast and use the
// result unchecked, so their index must name a control of the right kind.
QWidget* QtWindow::widget(std::size_t control) const {
    return control < widgets_.size() ? widgets_[control].data() : nullptr;
}

Geometry QtWindow::geometry(std::size_t control) const {
    const QWidget* w = widget(control);
    if (w == nullptr) fatal_fault(0);
    const QRect g = control == 0 ? w->frameGeometry() : w->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void QtWindow::set_geometry(std::size_t control, const Geometry& g) {
    QWidget* w = widget(control);
    if (w == nullptr) fatal_fault(0);
    w->move(g.left, g.top);
    if (control != 0) {
        w->resize(g.width, g.height);
        return;
    }
    // The window's width and height are its outer size.
    const QSize frame = w->frameGeometry().size() - w->size();
    // A frame that adds 10 by 35 turns an outer 410 by 335 into a client area of 400 by 300. An
    // outer width of 5 would give -5, which expandedTo raises to 0.
    const QSize size = QSize(g.width - frame.width(), g.height - frame.height()).expandedTo({0, 0});
    // A fixed size sets minimum and maximum alike, so a plain resize would be held at the old
    // size.
    if (records_.front().resizable) {
        w->resize(size);
    } else {
        w->setFixedSize(size);
    }
}

bool QtWindow::visible(std::size_t control) const {
    const QWidget* w = widget(control);
    // isHidden tells the control's own state: a control shown inside a hidden parent still counts
    // as visible, where isVisible would say no.
    return w != nullptr && !w->isHidden();
}

// Qt would pass the focus of a control that is disabled or hidden on by its
// own chain; the core decides where it goes instead.
void QtWindow::let_go_of_focus(QWidget* w) {
    // Has to run before the widget is hidden or disabled, as Qt moves the focus during that
    // change. Focus in a descendant counts as well, such as a control inside a group box. The
    // top-level window is left out, so hiding it clears no focus here.
    QWidget* focus = QApplication::focusWidget();
    if (w != top_level_.get() && focus != nullptr && (focus == w || w->isAncestorOf(focus)))
        focus->clearFocus();
}

void QtWindow::set_visible(std::size_t control, bool visible) {
    QWidget* w = widget(control);
    if (w == nullptr) return;
    if (!visible) let_go_of_focus(w);
    w->setVisible(visible);
}

void QtWindow::set_enabled(std::size_t control, bool enabled) {
    QWidget* w = widget(control);
    if (w == nullptr) return;
    if (!enabled) let_go_of_focus(w);
    const bool was = w->isEnabled();
    w->setEnabled(enabled);
    if (was != enabled && control < accessible_.size() &&
        accessible_[control].read_only_while_disabled)
        announce_read_only_changed(w);
}

std::optional<std::size_t> QtWindow::focused() const {
    // The focus may sit in a part of a control (a combo box's list).
    for (const QWidget* f = QApplication::focusWidget(); f != nullptr; f = f->parentWidget()) {
        // Starts at 1, so the top-level window itself is not reported as a focused control; focus
        // in a message box ends the walk with no result.
        const auto found = std::find(widgets_.begin() + 1, widgets_.end(), f);
        if (found != widgets_.end()) return static_cast<std::size_t>(found - widgets_.begin());
        if (f->isWindow()) break;
    }
    return std::nullopt;
}

bool QtWindow::can_take_focus(std::size_t control) const {
    const QWidget* w = control == 0 ? nullptr : widget(control);
    // isVisibleTo asks whether the control would show if the window did, so the answer also holds
    // before show(). isEnabled takes in disabled parents. Index 0, the window, is refused.
    return w != nullptr && w->isEnabled() && w->isVisibleTo(top_level_.get());
}

std::size_t QtWindow::index_of_widget(const QObject* w) const {
    const auto found = std::find(widgets_.begin(), widgets_.end(), w);
    return found == widgets_.end() ? 0 : static_cast<std::size_t>(found - widgets_.begin());
}

bool QtWindow::segment_key(QObject* watched, const QKeyEvent& key) {
    const std::size_t segment = index_of_widget(watched);
    const Qt::KeyboardModifiers m = key.modifiers();
    // segment_box_ has a value here, since SegmentKeys is installed only when the plan has a
    // segment box. The auto-repeat flag goes along so the core can tell a held key from a fresh
    // press.
    const SegmentKeyAnswer answer = segment_key_pressed(
        *segment_box_, segment,
        {segment_key_of(key.key()), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier),
         m.testFlag(Qt::MetaModifier), key.isAutoRepeat()});
    switch (answer.action) {
        case SegmentKeyAnswer::Action::pass_on:
            return false;
        case SegmentKeyAnswer::Action::move:
            widgets_[answer.to]->setFocus(Qt::OtherFocusReason);
            return true;
        case SegmentKeyAnswer::Action::toggle:
            // The same event and number as a mouse click in connect_events, raised on the press
            // and without click(), so the button's clicked signal does not add a second one.
            events_.raise(segment, 0);
            return true;
        case SegmentKeyAnswer::Action::keep:
            return true;
    }
    return false;
}

void QtWindow::segment_focus(QObject* watched, bool in) {
    auto* box = qobject_cast<ShapeBox*>(widgets_[segment_box_->box].data());
    if (box == nullptr) return;
    const std::size_t segment = index_of_widget(watched);
    // When the focus goes from one segment to the next, Qt tells the old one first: the mark is
    // cleared and then set anew. In the reverse order the new mark would be lost.
    if (in) {
        box->set_focus_mark(segment_focus_rect(WindowDescription{records_}, segment));
    } else if (!widgets_[segment]->hasFocus()) {
        box->set_focus_mark(std::nullopt);
    }
}

// The core picks the next stop in tab_order_, with can_take_focus telling it which controls are
// enabled and visible now. Without a focused control the start is 0. When no stop is found the
// focus stays where it is.
void QtWindow::move_focus(bool backwards) {
    const auto next = next_tab_stop(tab_order_, tab_stop_of(segment_box_, focused().value_or(0)),
                                    backwards, [this](std::size_t i) { return can_take_focus(i); });
    if (!next) return;
    QWidget* w = widgets_[*next];
    // Not TabFocusReason, on which QLineEdit selects its text by itself; whether the text gets
    // selected is left to tab_selects_text below.
    w->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(w); line && tab_selects_text(records_[*next]))
        line->selectAll();
}

void QtWindow::set_focus(std::size_t control) {
    if (QWidget* w = widget(control)) w->setFocus(Qt::OtherFocusReason);
}

Text QtWindow::text(std::size_t edit_box) const { return edit_box_text(widget(edit_box)); }

void QtWindow::set_text(std::size_t edit_box, const Text& text) {
    set_edit_box_text(widget(edit_box), text);
}

void QtWindow::append_text(std::size_t edit_box, const Text& text) {
    append_edit_box_text(widget(edit_box), text);
}

Picture QtWindow::picture(std::size_t button) const {
    return static_cast<const PictureButton*>(widget(button))->picture();
}

// The pressed state is derived from the picture, so it is worked out anew with each new one;
// otherwise a screen reader would go on reading the old state.
void QtWindow::set_picture(std::size_t button, const Picture& picture) {
    auto* b = static_cast<PictureButton*>(widget(button));
    b->set_picture(picture);
    if (button < accessible_.size())
        b->set_pressed_state(accessible_pressed(accessible_[button], picture));
}

void QtWindow::apply_accessible(std::size_t control) {
    // at() throws for a control without an entry, so build needs accessible data for each planned
    // control.
    const AccessibleControl& a = accessible_.at(control);
    QWidget* w = widgets_.at(control);
    if (a.role == AccessibleRole::none) {
        // A picture without event keeps the name the core gives it, as a graphic.
        if (auto* picture = qobject_cast<PictureButton*>(w);
            picture != nullptr && !a.name.empty()) {
            picture->set_graphic(true);
            w->setAccessibleName(from_gbk(a.name));
        }
        return;
    }
    if (a.read_only_while_disabled) set_readable_while_disabled(w);
    w->setAccessibleName(from_gbk(a.name));
    // Qt on Linux gives a combo box's current item as its name; its label
    // reaches AT-SPI as the labelled-by relation instead.
    if (a.labelled_by != 0 && a.labelled_by < widgets_.size())
        if (auto* label = qobject_cast<QLabel*>(widgets_[a.labelled_by].data())) label->setBuddy(w);
    // Only a picture button may have this role, because the cast is unchecked. The first pressed
    // state comes from the picture make_widget has set, and set_picture keeps it up to date from
    // then on.
    if (a.role == AccessibleRole::toggle_button) {
        auto* b = static_cast<PictureButton*>(w);
        b->set_toggle(true);
        b->set_pressed_state(accessible_pressed(a, b->picture()));
    }
}

int QtWindow::current_selection(std::size_t combo_box) const {
    return static_cast<const QComboBox*>(widget(combo_box))->currentIndex();
}

void QtWindow::set_current_selection(std::size_t combo_box, int index) {
    auto* combo = static_cast<QComboBox*>(widget(combo_box));
    // With three items, 0 to 2 select a row, while 3 or a negative index gives -1, no selection.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// Null for an unknown name. The cast relies on make_window, which makes a QtWindow on this
// platform.
QWidget* qt_widget(const Window& window, const Text& name) {
    const auto index = window.index_of(name);
    return index ? static_cast<const QtWindow&>(window.native()).widget(*index) : nullptr;
}

QWidget* qt_top_level(const Window& window) {
    return static_cast<const QtWindow&>(window.native()).top_level();
}

}  // namespace kavelo
