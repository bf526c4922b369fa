// The user's hands on the main window: mouse clicks and double clicks at
// points of its controls, keys, typed characters, input-method commits,
// pastes, and the character list opened and answered with keys or the mouse.
// Everything goes to the window as platform input events.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>
#include <utility>

class QComboBox;
class QWidget;
class QWindow;

namespace kavelo {
class Window;
}

namespace kavelo::storm {

class User {
  public:
    explicit User(Window& window);

    [[nodiscard]] QWidget* control(const char* utf8_name) const;
    [[nodiscard]] QComboBox* character_list() const;

    void click(const QWidget* control, QPoint local) const;
    void click_centre(const QWidget* control) const;
    void double_click(const QWidget* control, QPoint local) const;

    // A key to whatever has the focus in the main window.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // One key press per character (a surrogate pair is one character).
    void type(const QString& text) const;
    // What an input method hands over when the user commits a composition.
    void commit_input(const QString& text) const;
    // Puts `text` on the clipboard and presses Ctrl+V.
    void paste(const QString& text) const;

    // Opens the list with a click on its field, or with Alt+Down when
    // `keyboard` is set (the list must have the focus). True when it opened.
    [[nodiscard]] bool open_list(bool keyboard) const;
    // The highlighted row of the open list.
    [[nodiscard]] int highlighted_row() const;
    // In the open list: moves the highlight to `row` with the arrow keys
    // (Home or End first when that is shorter) and presses Enter.
    void choose_with_keys(int row) const;
    // In the open list: moves the mouse onto a visible `row` and clicks it.
    void choose_with_mouse(int row) const;
    // Rows of the open list wholly visible, as [first, last].
    [[nodiscard]] std::pair<int, int> visible_rows() const;
    // Closes the open list without a choice (F4).
    void dismiss_list() const;

    // Gives the main window the activation back, as the window manager does
    // when a message box closes.
    void reactivate() const;

  private:
    [[nodiscard]] QWindow* handle() const;
    [[nodiscard]] QWindow* list_handle() const;
    void list_key(Qt::Key key) const;

    Window& window_;
};

}  // namespace kavelo::storm
