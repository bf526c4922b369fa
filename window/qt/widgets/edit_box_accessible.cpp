/*
 * Gives a disabled one-line edit box an accessible interface that presents it as readable text. A
 * box is marked through a dynamic property; the factory reads that mark when Qt asks for an
 * interface and answers for marked boxes alone. The interface keeps no text or state of its own:
 * each query goes to the live QLineEdit, and edits pass through the box's own insertion. The
 * factory has to be installed before Qt builds the interface of a marked box, or Qt's own one is
 * used.
 */
#include "edit_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace kavelo {
namespace {

// Name of the dynamic property that carries the mark; an unset property reads as false, so
// unmarked boxes keep Qt's interface.
constexpr const char* kReadableWhileDisabled = "kavelo_readable_while_disabled";

// Qt's own interface of a line edit reports a disabled box as unavailable,
// and its class is not public to build on: this one gives the same text
// interfaces, with the state the core decides.
class ReadableEditAccessible final : public QAccessibleWidget,
                                     public QAccessibleTextInterface,
                                     public QAccessibleEditableTextInterface {
  public:
    explicit ReadableEditAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    // The result is a void pointer, so each cast must first pick the right base: the two text
    // interfaces lie at different addresses within the object.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QLineEdit* box = line();
        if (!box->isEnabled()) {
            // Locked: its value is read, nothing is typed, Tab passes it by.
            s.disabled = false;
            s.readOnly = true;
            s.focusable = false;
        } else {
            // An enabled box is either read-only or editable, never both; the disabled branch
            // above leaves editable unset.
            s.readOnly = box->isReadOnly();
            s.editable = !box->isReadOnly();
        }
        s.selectableText = true;
        return s;
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return line()->text();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = 0;
        // A line edit has at most one selection, so only index 0 exists; otherwise the range stays
        // 0 to 0.
        if (index != 0 || !line()->hasSelectedText()) return;
        *start = line()->selectionStart();
        *end = line()->selectionEnd();
    }
    [[nodiscard]] int selectionCount() const override { return line()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) line()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0 || !in_text(start, end)) return;
        // Qt takes a start and a length here, not an end: 2 to 5 becomes start 2, length 3.
        line()->setSelection(start, end - start);
    }
    [[nodiscard]] int cursorPosition() const override { return line()->cursorPosition(); }
    void setCursorPosition(int position) override {
        if (in_text(position, position)) line()->setCursorPosition(position);
    }
    [[nodiscard]] QString text(int start, int end) const override {
        if (!in_text(start, end)) return {};
        return line()->text().mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override {
        return static_cast<int>(line()->text().size());
    }
    [[nodiscard]] QRect characterRect(int offset) const override {
        const QLineEdit* box = line();
        const QString content = box->text();
        // Asks for a whole character after the offset, so the position behind the last one gives
        // an empty rectangle and content.at() below stays in range.
        if (!in_text(offset, offset + 1)) return {};
        // Where the box lays out its text, measured with its font; the
        // boxes this serves hold a few characters, never scrolled.
        const QRect area = box->contentsRect().marginsRemoved(box->textMargins());
        const QFontMetrics metrics = box->fontMetrics();
        const int width = metrics.horizontalAdvance(content);
        int left = area.left();
        // With an area from 2, 40 wide, and text 20 wide, centred text starts at 2 + 10 = 12; if
        // the first character advances by 7, offset 1 lies at 19.
        if (box->alignment() & Qt::AlignHCenter) left += (area.width() - width) / 2;
        if (box->alignment() & Qt::AlignRight) left = area.right() - width;
        left += metrics.horizontalAdvance(content.left(offset));
        const QRect local(left, area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(content.at(offset)), metrics.height());
        return {box->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = line()->mapFromGlobal(point);
        if (!line()->rect().contains(local)) return -1;
        return line()->cursorPositionAt(local);
    }
    void scrollToSubstring(int start, int end) override {
        if (!in_text(start, end)) return;
        // The box scrolls to keep its caret in view, so visiting the end first and the start last
        // favours the start when both don't fit. The caret stays at the start.
        line()->setCursorPosition(end);
        line()->setCursorPosition(start);
    }
    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override {
        (void)offset;
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface: as if typed, so a locked box refuses
    // and the box's length limit holds.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deletion comes here with an empty text, insertion with an empty range. Selecting first makes
    // insert() overwrite the range: in "12345", replacing 1 to 3 by "x" gives "1x45".
    void replaceText(int start, int end, const QString& text) override {
        QLineEdit* box = line();
        if (!box->isEnabled() || box->isReadOnly() || !in_text(start, end)) return;
        box->setSelection(start, end - start);
        box->insert(text);
    }

  private:
    [[nodiscard]] QLineEdit* line() const { return static_cast<QLineEdit*>(widget()); }
    // Accepts an end equal to the length and empty ranges: in "abc", 3 to 3 passes as the caret's
    // last position, while 3 to 4 is refused.
    [[nodiscard]] bool in_text(int start, int end) const {
        return start >= 0 && start <= end && end <= characterCount();
    }
};

// Returning null hands the request on to Qt's other factories.
QAccessibleInterface* edit_box_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(QLineEdit::staticMetaObject.className()) && object != nullptr &&
        object->property(kReadableWhileDisabled).toBool())
        return new ReadableEditAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

}  // namespace

void install_edit_box_accessibility() {
    // The static's initialiser runs once, so repeated calls don't register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(edit_box_factory);
        return true;
    }();
    (void)installed;
}

void set_readable_while_disabled(QWidget* box) {
    if (qobject_cast<QLineEdit*>(box) == nullptr) return;
    // Set before the query below, since that query may itself build the interface through the
    // factory.
    box->setProperty(kReadableWhileDisabled, true);
    // An interface Qt made already (for an event of the text written at
    // start) would go on reporting the box unavailable.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    // Once the old interface is dropped, the next query builds a new one, and the factory then
    // finds the mark.
    if (made != nullptr && dynamic_cast<ReadableEditAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announce_read_only_changed(QWidget* box) {
    if (box == nullptr || !box->property(kReadableWhileDisabled).toBool()) return;
    QAccessible::State changed;
    // These flags name which states changed, not their new values.
    changed.readOnly = true;
    changed.editable = true;
    QAccessibleStateChangeEvent event(box, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace kavelo
