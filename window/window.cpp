#include "window.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <exception>

#include "gbk.h"
#include "look.h"
#include "segment_images.h"
#include "tag.h"
#include "widgets/edit_box.h"
#include "widgets/list_combo_box.h"
#include "widgets/shape_box.h"
#include "window_system.h"

namespace kavelo {
namespace {

// The frame the outer size of the description assumes: a dialog frame of
// 3 pixels on each side and a caption bar of 26 pixels.
constexpr int kFrameBorder = 3;
constexpr int kCaptionHeight = 26;

bool is_container(ControlKind kind) {
    return kind == ControlKind::window || kind == ControlKind::group_box ||
           kind == ControlKind::shape_box;
}

// Esc closes the window, whichever of its controls has the focus. It looks at
// the key before the control does, so no control can claim it.
class EscCloses : public QObject {
  public:
    explicit EscCloses(QWidget* window) : QObject(window), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier ||
            widget == nullptr || widget->window() != window_)
            return false;
        window_->close();
        return true;
    }

  private:
    QWidget* window_;
};

void set_text_colours(QWidget* widget, const Record& record) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, to_qcolor(record.text_colour));
    palette.setColor(QPalette::Text, to_qcolor(record.text_colour));
    switch (record.background.kind) {
        case Background::Kind::face:
            palette.setColor(QPalette::Window, face_colour());
            widget->setAutoFillBackground(true);
            break;
        case Background::Kind::colour:
            palette.setColor(QPalette::Window, to_qcolor(record.background.colour));
            palette.setColor(QPalette::Base, to_qcolor(record.background.colour));
            widget->setAutoFillBackground(true);
            break;
        case Background::Kind::none:
            widget->setAutoFillBackground(false);
            break;
    }
    widget->setPalette(palette);
}

QLabel* make_label(const Record& record, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(from_gbk(record.text));
    label->setFont(description_font(record.font));
    label->setAlignment(horizontal_alignment(record.align) | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setFrameShape(QFrame::NoFrame);
    label->setMargin(0);
    label->setIndent(0);
    set_text_colours(label, record);
    if (record.kind == ControlKind::trans_label) {
        // Draws only its text, and lets the mouse reach the segments beneath.
        label->setAutoFillBackground(false);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return label;
}

QWidget* make_top_level(const Record& record) {
    auto* window = new QWidget(nullptr, Qt::Window);
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    if (record.minimise_button) flags |= Qt::WindowMinimizeButtonHint;
    if (record.maximise_button) flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(from_gbk(record.text));
    const QSize client(std::max(0, record.width - 2 * kFrameBorder),
                       std::max(0, record.height - kCaptionHeight - 2 * kFrameBorder));
    if (record.resizable) {
        window->resize(client);
    } else {
        window->setFixedSize(client);
    }
    window->move(record.left, record.top);
    window->setFont(default_gui_font());
    set_text_colours(window, record);
    if (!record.icon.empty()) {
        const QIcon icon(QStringLiteral(":/kavelo/") + QString::fromStdString(record.icon));
        if (!icon.isNull()) window->setWindowIcon(icon);
    }
    if (record.esc_closes) window->installEventFilter(new EscCloses(window));
    return window;
}

}  // namespace

std::unique_ptr<Window> Window::build(const WindowDescription& description, HandlerTable handlers,
                                      std::string* error) {
    std::unique_ptr<Window> window(new Window());
    window->handlers_ = std::move(handlers);
    std::string message;
    if (description.records.empty() || description.window().kind != ControlKind::window) {
        message = "the description has no window record";
    } else if (window->build_controls(description, message)) {
        return window;
    }
    if (error != nullptr) *error = message;
    return nullptr;
}

Window::~Window() = default;

bool Window::build_controls(const WindowDescription& description, std::string& error) {
    const Record& window_record = description.window();
    top_level_.reset(make_top_level(window_record));
    for (const Record& r : description.records) controls_.push_back({r, nullptr});
    controls_.front().widget = top_level_.get();
    top_level_->setObjectName(from_gbk(window_record.name));

    // Containers first, each once its own parent exists, so that every
    // control can be placed in its parent whatever the description order.
    const auto build_one = [&](Control& c) -> bool {
        c.widget = make_widget(c.record, widget(c.record.parent), error);
        return c.widget != nullptr;
    };
    for (bool progress = true; progress;) {
        progress = false;
        for (Control& c : controls_) {
            if (c.widget != nullptr || !is_container(c.record.kind)) continue;
            if (widget(c.record.parent) == nullptr) continue;
            if (!build_one(c)) return false;
            progress = true;
        }
    }
    for (Control& c : controls_) {
        if (c.widget != nullptr) continue;
        if (widget(c.record.parent) == nullptr) {
            error = c.record.name + ": its parent cannot be built";
            return false;
        }
        if (!build_one(c)) return false;
    }

    // Tab visits the controls with the focus flag in description order.
    QWidget* previous = nullptr;
    for (const Control& c : controls_) {
        if (c.record.kind == ControlKind::window || !c.record.has(flag_focus)) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, c.widget);
        previous = c.widget;
    }
    if (window_record.esc_closes) {
        // The window sees every key first, also those sent to its controls.
        auto* filter = new EscCloses(top_level_.get());
        for (const Control& c : controls_)
            if (c.widget != top_level_.get()) c.widget->installEventFilter(filter);
    }
    return true;
}

QWidget* Window::make_widget(const Record& r, QWidget* parent, std::string& error) {
    QWidget* w = nullptr;
    switch (r.kind) {
        case ControlKind::window:
            error = r.name + ": a second window";
            return nullptr;
        case ControlKind::group_box: {
            auto* box = new QGroupBox(from_gbk(r.text), parent);
            box->setFont(description_font(r.font));
            set_text_colours(box, r);
            w = box;
            break;
        }
        case ControlKind::label:
        case ControlKind::trans_label:
            w = make_label(r, parent);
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
            w = button;
            break;
        }
        case ControlKind::picture_button: {
            const auto image = segment_image_named(r.picture);
            if (image.empty()) {
                error = r.name + ": unknown picture \"" + r.picture + "\"";
                return nullptr;
            }
            auto* button = new PictureButton(to_qcolor(r.transparent_colour), parent);
            button->setGeometry(r.left, r.top, r.width, r.height);
            button->set_picture(Picture(image.begin(), image.end()));
            w = button;
            break;
        }
        case ControlKind::combo_box: {
            auto* combo = new ListComboBox(r.open_height, parent);
            combo->setFont(description_font(r.font));
            set_text_colours(combo, r);
            for (const Text& item : r.items) combo->addItem(from_gbk(item));
            combo->setCurrentIndex(r.selected);
            w = combo;
            break;
        }
        case ControlKind::shape_box:
            w = new ShapeBox(to_qcolor(r.outline_colour), r.outline_width, to_qcolor(r.fill),
                             parent);
            break;
    }
    w->setObjectName(from_gbk(r.name));
    w->setGeometry(r.left, r.top, r.width, r.height);
    w->setFocusPolicy(r.has(flag_focus) ? Qt::StrongFocus : Qt::NoFocus);
    w->setEnabled(!r.has(flag_disabled));
    w->setVisible(r.has(flag_visible));
    connect_events(r, w);
    return w;
}

void Window::connect_events(const Record& r, QWidget* widget) {
    const Text name = r.name;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [this, name] { raise(name, 0); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Queued: the handler runs once the list has closed and the choice is in place.
        QObject::connect(
            combo, &QComboBox::activated, combo, [this, name] { raise(name, 0); },
            Qt::QueuedConnection);
    }
}

void Window::raise(const Text& name, int event) {
    const Control* c = nullptr;
    for (const Control& candidate : controls_)
        if (candidate.record.name == name) c = &candidate;
    if (c == nullptr) return;
    const auto binding = c->record.events.find(event);
    if (binding == c->record.events.end()) return;
    const auto handler = handlers_.find(binding->second);
    if (handler == handlers_.end() || !handler->second) return;
    // An exception must not unwind through Qt's event loop.
    try {
        handler->second(*this, name);
    } catch (...) {
        fatal_fault(0);
    }
}

void Window::raise_created() { raise(name(), 0); }

void Window::show() {
    const Record& r = controls_.front().record;
    if (r.centred) {
        if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
            const QRect area = screen->geometry();
            top_level_->move(area.x() + (area.width() - r.width) / 2,
                             area.y() + (area.height() - r.height) / 2);
        }
    }
    top_level_->show();
}

const Text& Window::name() const { return controls_.front().record.name; }

QWidget* Window::top_level() const { return top_level_.get(); }

QWidget* Window::widget(const Text& name) const {
    for (const Control& c : controls_)
        if (c.record.name == name) return c.widget;
    return nullptr;
}

const Record* Window::record(const Text& name) const {
    for (const Control& c : controls_)
        if (c.record.name == name) return &c.record;
    return nullptr;
}

const Window::Control& Window::control(const Text& name) const {
    for (const Control& c : controls_)
        if (c.record.name == name) return c;
    fatal_fault(0);
}

Window::Control& Window::control(const Text& name) {
    for (Control& c : controls_)
        if (c.record.name == name) return c;
    fatal_fault(0);
}

QWidget* Window::widget_of_kind(const Text& name, ControlKind kind) const {
    const Control& c = control(name);
    if (c.record.kind != kind || c.widget == nullptr) fatal_fault(0);
    return c.widget;
}

PropertyValue Window::property(const Text& name, int number) const {
    const Control& c = control(name);
    QWidget* w = c.widget;
    if (w == nullptr) fatal_fault(0);
    const bool is_window = c.record.kind == ControlKind::window;
    const QRect geometry = is_window ? w->frameGeometry() : w->geometry();
    switch (number) {
        case prop_left:
            return geometry.x();
        case prop_top:
            return geometry.y();
        case prop_width:
            return geometry.width();
        case prop_height:
            return geometry.height();
        case prop_tag:
            return c.record.tag;
        case prop_visible:
            return !w->isHidden();
        case prop_disabled:
            return c.record.has(flag_disabled);
        case prop_text:
            return edit_box_text(widget_of_kind(name, ControlKind::edit_box));
        case prop_picture:
            return static_cast<PictureButton*>(widget_of_kind(name, ControlKind::picture_button))
                ->picture();
        case prop_current_selection:
            return static_cast<QComboBox*>(widget_of_kind(name, ControlKind::combo_box))
                ->currentIndex();
        default:
            fatal_fault(0);
    }
}

void Window::set_property(const Text& name, int number, const PropertyValue& value) {
    Control& c = control(name);
    QWidget* w = c.widget;
    if (w == nullptr) fatal_fault(0);
    const auto as_int = [&]() -> int {
        if (const int* v = std::get_if<int>(&value)) return *v;
        fatal_fault(0);
    };
    const auto as_bool = [&]() -> bool {
        if (const bool* v = std::get_if<bool>(&value)) return *v;
        fatal_fault(0);
    };
    const auto as_text = [&]() -> const Text& {
        if (const Text* v = std::get_if<Text>(&value)) return *v;
        fatal_fault(0);
    };
    switch (number) {
        case prop_left:
            w->move(as_int(), w->pos().y());
            return;
        case prop_top:
            w->move(w->pos().x(), as_int());
            return;
        case prop_width:
        case prop_height: {
            const int v = std::max(0, as_int());
            QSize size = w->size();
            if (c.record.kind == ControlKind::window) {
                // The window's width and height are its outer size.
                const QSize frame = w->frameGeometry().size() - w->size();
                size = number == prop_width ? QSize(v - frame.width(), size.height())
                                            : QSize(size.width(), v - frame.height());
                size = size.expandedTo(QSize(0, 0));
                if (c.record.resizable) {
                    w->resize(size);
                } else {
                    w->setFixedSize(size);
                }
            } else {
                w->resize(number == prop_width ? QSize(v, size.height()) : QSize(size.width(), v));
            }
            return;
        }
        case prop_tag:
            c.record.tag = as_text();
            return;
        case prop_visible: {
            const bool visible = as_bool();
            c.record.flags =
                visible ? (c.record.flags | flag_visible) : (c.record.flags & ~flag_visible);
            w->setVisible(visible);
            return;
        }
        case prop_disabled: {
            const bool disabled = as_bool();
            c.record.flags =
                disabled ? (c.record.flags | flag_disabled) : (c.record.flags & ~flag_disabled);
            w->setEnabled(!disabled);
            return;
        }
        case prop_text:
            set_edit_box_text(widget_of_kind(name, ControlKind::edit_box), as_text());
            return;
        case prop_picture: {
            auto* button =
                static_cast<PictureButton*>(widget_of_kind(name, ControlKind::picture_button));
            const Picture* picture = std::get_if<Picture>(&value);
            if (picture == nullptr) fatal_fault(0);
            button->set_picture(*picture);
            return;
        }
        case prop_current_selection: {
            auto* combo = static_cast<QComboBox*>(widget_of_kind(name, ControlKind::combo_box));
            const int index = as_int();
            // An index outside the list clears the selection.
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
            return;
        }
        default:
            fatal_fault(0);
    }
}

Text Window::text(const Text& edit_box) const {
    return std::get<Text>(property(edit_box, prop_text));
}

void Window::set_text(const Text& edit_box, const Text& text) {
    set_property(edit_box, prop_text, text);
}

void Window::set_disabled(const Text& control, bool disabled) {
    set_property(control, prop_disabled, disabled);
}

Picture Window::picture(const Text& picture_button) const {
    return std::get<Picture>(property(picture_button, prop_picture));
}

void Window::set_picture(const Text& picture_button, const Picture& picture) {
    set_property(picture_button, prop_picture, picture);
}

int Window::current_selection(const Text& combo_box) const {
    return std::get<int>(property(combo_box, prop_current_selection));
}

ControlRef Window::find_by_tag(int n) const {
    for (const Control& c : controls_)
        if (read_tag(c.record.tag) == n) return {c.record.name, c.record.kind};
    fatal_fault(0);
}

Text Window::find_edit_box_by_tag(int n) const {
    ControlRef ref = find_by_tag(n);
    if (ref.kind != ControlKind::edit_box) fatal_fault(5);
    return std::move(ref.name);
}

void Window::append_text(const Text& edit_box, const Text& text) {
    append_edit_box_text(widget_of_kind(edit_box, ControlKind::edit_box), text);
}

}  // namespace kavelo
