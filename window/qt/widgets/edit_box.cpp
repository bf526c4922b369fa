#include "edit_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>
#include <limits>

#include "gbk.h"
#include "look.h"

namespace kavelo {
namespace {

// The grey text colour of a disabled control in Windows XP.
const QColor kGreyText(172, 168, 153);

// Refuses any edit of the user's that would leave more than `limit`
// characters, typed or pasted. Unlike QLineEdit::maxLength it lets the
// program's own writes through whole, as a Windows length limit does.
class CharacterLimit : public QValidator {
  public:
    CharacterLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& input, int& /*pos*/) const override {
        qsizetype characters = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (!(input.at(i).isLowSurrogate() && i > 0 && input.at(i - 1).isHighSurrogate()))
                ++characters;
        }
        return characters <= limit_ ? Acceptable : Invalid;
    }

  private:
    int limit_;
};

// Qt's editors break lines at LF; the window's texts use CR LF.
QString to_editor_lines(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// GBK text is a C string on Windows: it ends at its first NUL byte.
Text up_to_nul(const Text& text) { return text.substr(0, text.find('\0')); }

void set_colours(QWidget* box, const Record& record) {
    QPalette palette = box->palette();
    const QColor text = to_qcolor(record.text_colour);
    const QColor base = record.background.kind == Background::Kind::colour
                            ? to_qcolor(record.background.colour)
                            : face_colour();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
    }
    // The selection is hidden while the box lacks the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, base);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    // A disabled box is greyed: grey text on the face colour, as Windows draws it.
    palette.setColor(QPalette::Disabled, QPalette::Text, kGreyText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face_colour());
    box->setPalette(palette);
}

}  // namespace

QWidget* make_edit_box(const Record& record, QWidget* parent) {
    if (record.multi_line) {
        auto* box = new QPlainTextEdit(parent);
        box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setTabChangesFocus(true);  // Tab moves the focus, as in a dialog
        box->setFont(description_font(record.font));
        // Windows puts a tab stop every eight average character widths.
        box->setTabStopDistance(8.0 * box->fontMetrics().averageCharWidth());
        set_colours(box, record);
        set_edit_box_text(box, record.text);
        return box;
    }
    auto* box = new QLineEdit(parent);
    box->setFrame(true);
    box->setFont(description_font(record.font));
    box->setAlignment(horizontal_alignment(record.align) | Qt::AlignVCenter);
    box->setMaxLength(std::numeric_limits<int>::max());
    if (record.max_length > 0) box->setValidator(new CharacterLimit(record.max_length, box));
    set_colours(box, record);
    set_edit_box_text(box, record.text);
    return box;
}

Text edit_box_text(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return to_gbk(line->text());
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box)) {
        // The raw text keeps every character as typed; only the paragraph
        // separators between blocks become CR LF.
        QString text = plain->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
        return to_gbk(text);
    }
    return {};
}

void set_edit_box_text(QWidget* box, const Text& text) {
    const QString content = from_gbk(up_to_nul(text));
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(content);
        line->setCursorPosition(0);
        line->deselect();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setPlainText(to_editor_lines(content));
        plain->moveCursor(QTextCursor::Start);
    }
}

void append_edit_box_text(QWidget* box, const Text& text) {
    const QString addition = from_gbk(up_to_nul(text));
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(line->text() + addition);
        line->end(false);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        QTextDocument* doc = plain->document();
        QTextCursor cursor(doc);
        cursor.movePosition(QTextCursor::End);
        doc->setUndoRedoEnabled(false);  // no undo record, as asked
        cursor.insertText(to_editor_lines(addition));
        doc->setUndoRedoEnabled(true);
        plain->setTextCursor(cursor);
        plain->ensureCursorVisible();
    }
}

}  // namespace kavelo
