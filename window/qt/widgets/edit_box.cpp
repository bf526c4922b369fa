#include "edit_box.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <utility>

#include "edit_box_scrolling.h"
#include "edit_text.h"
#include "fonts.h"
#include "gbk.h"
#include "look.h"
#include "xp_scheme.h"

namespace kavelo {
namespace {

// What a box keeps beside its widget: whether the program is writing, the text
// the user last saw, the handler of the user's edits, and whether it is live.
class EditState : public QObject {
  public:
    explicit EditState(QWidget* box) : QObject(box) {
        setObjectName(QStringLiteral("kavelo-edit-state"));
    }

    static EditState* of(const QWidget* box) {
        return box == nullptr
                   ? nullptr
                   : static_cast<EditState*>(box->findChild<QObject*>(
                         QStringLiteral("kavelo-edit-state"), Qt::FindDirectChildrenOnly));
    }

    bool live = false;  // set once the box holds its first text
    bool writing = false;
    QString shown;
    std::function<void()> changed;

  protected:
    // Qt's read-only boxes refuse keys but would take an input method's
    // commit sent to them; a read-only box takes no text from the user.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::InputMethod) return false;
        const auto* line = qobject_cast<const QLineEdit*>(watched);
        const auto* plain = qobject_cast<const QPlainTextEdit*>(watched);
        return (line != nullptr && line->isReadOnly()) || (plain != nullptr && plain->isReadOnly());
    }
};

QString content_of(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->document()->toRawText();
    return {};
}

// A program's write: no edit event, and a live box tells assistive technology.
template <class Write>
void program_write(QWidget* box, Write&& write) {
    EditState* state = EditState::of(box);
    const QString before = content_of(box);
    if (state != nullptr) state->writing = true;
    std::forward<Write>(write)();
    if (state == nullptr) return;
    state->writing = false;
    state->shown = content_of(box);
    if (!state->live || state->shown == before) return;
    // A one-line box sends Qt's own text update; a multi-line box's arrives in
    // pieces, so the whole replacement goes as one.
    if (qobject_cast<QPlainTextEdit*>(box) != nullptr) {
        QAccessibleTextUpdateEvent update(box, 0, before, state->shown);
        QAccessible::updateAccessibility(&update);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(box, state->shown);
    QAccessible::updateAccessibility(&announcement);
#endif
}

std::u16string_view utf16(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

// The core's length limit (fitted_edit_end, edit_text.h) on what the user
// types, pastes or commits through an input method. Unlike
// QLineEdit::maxLength it lets the program's own writes through whole.
class CharacterLimit : public QValidator {
  public:
    CharacterLimit(int limit, QLineEdit* box)
        : QValidator(box), limit_(limit), before_(box->text()) {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { before_ = text; });
    }

    // Lets the program's own writes through while it is set.
    void set_writing(bool writing) { writing_ = writing; }

    State validate(QString& input, int& pos) const override {
        if (writing_) return Acceptable;
        const auto caret = static_cast<std::size_t>(std::clamp<qsizetype>(pos, 0, input.size()));
        const auto end = fitted_edit_end(utf16(before_), utf16(input), caret, limit_);
        if (!end) return Invalid;
        if (*end == caret) return Acceptable;
        input =
            input.first(static_cast<qsizetype>(*end)) + input.sliced(static_cast<qsizetype>(caret));
        pos = static_cast<int>(*end);
        return Acceptable;
    }

  private:
    int limit_;
    QString before_;  // the text before the edit being validated
    bool writing_ = false;
};

// The program's own write of a one-line box: its length limit does not apply.
void write_whole(QLineEdit* line, const QString& text) {
    auto* limit = dynamic_cast<CharacterLimit*>(const_cast<QValidator*>(line->validator()));
    if (limit != nullptr) limit->set_writing(true);
    line->setText(text);
    if (limit != nullptr) limit->set_writing(false);
}

void set_colours(QWidget* box, const Record& record) {
    const Palette& p = palette();
    QPalette palette = box->palette();
    QColor text = to_qcolor(record.text_colour);
    QColor base = record.background.kind == Background::Kind::colour
                      ? to_qcolor(record.background.colour)
                      : face_colour();
    // A disabled box is greyed: grey text on the face colour, as Windows draws it.
    QColor grey = to_qcolor(xp_system_colours().grey_text);
    if (p.from_system) {
        // The system's colours whole, where the description's would not read.
        text = to_qcolor(p.field_text);
        base = to_qcolor(p.field);
        grey = to_qcolor(p.look.disabled_text);
    }
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
    }
    // The selection is hidden while the box lacks the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, base);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    palette.setColor(QPalette::Disabled, QPalette::Base, face_colour());
    box->setPalette(palette);
}

}  // namespace

QWidget* make_edit_box(const Record& record, QWidget* parent) {
    if (record.multi_line) {
        auto* box = new QPlainTextEdit(parent);
        auto* state = new EditState(box);
        box->installEventFilter(state);
        // Read-only keeps the caret and the keyboard's selection, as Windows does.
        box->setReadOnly(record.read_only);
        if (record.read_only)
            box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // The box fills its whole rectangle under the frame, the viewport
        // nothing: at a fractional scale the viewport's fill, rounded out to
        // whole device pixels, would cover the frame's right and bottom line.
        box->setBackgroundRole(QPalette::Base);
        box->setAutoFillBackground(true);
        box->viewport()->setAutoFillBackground(false);
        const EditBoxScrolling scrolling = edit_box_scrolling(record);
        box->setLineWrapMode(scrolling.wraps ? QPlainTextEdit::WidgetWidth
                                             : QPlainTextEdit::NoWrap);
        const auto policy = [](bool bar) {
            return bar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        };
        box->setHorizontalScrollBarPolicy(policy(scrolling.horizontal_bar));
        box->setVerticalScrollBarPolicy(policy(scrolling.vertical_bar));
        box->setTabChangesFocus(true);  // Tab moves the focus, as in a dialog
        box->setFont(description_font(record.font));
        // Windows puts a tab stop every eight average character widths.
        box->setTabStopDistance(8.0 * box->fontMetrics().averageCharWidth());
        set_colours(box, record);
        set_edit_box_text(box, record.text);
        state->live = record.live;
        return box;
    }
    auto* box = new QLineEdit(parent);
    auto* state = new EditState(box);
    box->installEventFilter(state);
    box->setReadOnly(record.read_only);
    box->setFrame(true);
    box->setFont(description_font(record.font));
    box->setAlignment(horizontal_alignment(record.align) | Qt::AlignVCenter);
    box->setMaxLength(std::numeric_limits<int>::max());
    if (record.max_length > 0) box->setValidator(new CharacterLimit(record.max_length, box));
    set_colours(box, record);
    set_edit_box_text(box, record.text);
    state->live = record.live;
    return box;
}

void on_user_edit(QWidget* box, std::function<void()> changed) {
    EditState* state = EditState::of(box);
    if (state == nullptr) return;
    state->changed = std::move(changed);
    state->shown = content_of(box);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // textEdited comes for the user's changes alone, an input method's
        // composing not among them.
        QObject::connect(line, &QLineEdit::textEdited, state, [state] {
            state->shown = content_of(static_cast<QWidget*>(state->parent()));
            if (state->changed) state->changed();
        });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        // textChanged comes for every write and for a composition's layout
        // too: the program's writes are left out here, and the core lets only
        // a new text through.
        QObject::connect(plain, &QPlainTextEdit::textChanged, state, [state, plain] {
            if (state->writing) return;
            state->shown = content_of(plain);
            if (state->changed) state->changed();
        });
    }
}

Text edit_box_text(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return to_gbk(line->text());
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box)) {
        // The raw text keeps every character as typed; the paragraph
        // separators between blocks are its line ends.
        QString text = plain->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return with_line_ends(to_gbk(text), "\r\n");
    }
    return {};
}

void set_edit_box_text(QWidget* box, const Text& text) {
    const QString content = from_gbk(written_text(text));
    program_write(box, [&] {
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            write_whole(line, content);
            line->setCursorPosition(0);
            line->deselect();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            plain->setPlainText(from_gbk(with_line_ends(written_text(text), "\n")));
            plain->moveCursor(QTextCursor::Start);
        }
    });
}

void append_edit_box_text(QWidget* box, const Text& text) {
    const QString addition = from_gbk(written_text(text));
    program_write(box, [&] {
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            write_whole(line, line->text() + addition);
            line->end(false);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            QTextDocument* doc = plain->document();
            QTextCursor cursor(doc);
            cursor.movePosition(QTextCursor::End);
            doc->setUndoRedoEnabled(false);  // no undo record, as asked
            cursor.insertText(from_gbk(with_line_ends(written_text(text), "\n")));
            doc->setUndoRedoEnabled(true);
            plain->setTextCursor(cursor);
            plain->ensureCursorVisible();
        }
    });
}

}  // namespace kavelo
