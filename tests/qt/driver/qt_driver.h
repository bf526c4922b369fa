// The storm's hands and eyes on the Qt build: platform input events sent to
// a window (or to the open list's popup), and the window read back through
// its widgets: the main window's own fields for the main window, every
// window's edit boxes, combo boxes and enabled states by name. Message boxes
// are answered as they come up, by a click on their OK button inside the
// handler's modal loop.
#pragma once

#include <QString>
#include <Qt>
#include <map>
#include <optional>
#include <string>

#include "driver.h"
#include "layout.h"
#include "message_box_answerer.h"

class QComboBox;
class QPoint;
class QWidget;
class QWindow;

namespace kavelo {
class Window;
struct SegmentCodes;
}  // namespace kavelo

namespace kavelo::storm {

class QtDriver : public Driver {
  public:
    // The main window, whose engine codes are `codes`.
    QtDriver(Window& window, const SegmentCodes& codes);
    // Another window, its controls where `layout` puts them.
    QtDriver(Window& window, const Layout& layout);

    void perform(const Action& action) override;
    ObservedState observe() override;

    // The control named `utf8_name`.
    [[nodiscard]] QWidget* control(const std::string& utf8_name) const;
    // Controls whose place on the window differs from the description's.
    [[nodiscard]] std::string misplaced_controls() const;

  private:
    QtDriver(Window& window, const SegmentCodes* codes, const Layout& layout);
    // The main window's character list.
    [[nodiscard]] QComboBox* list() const;
    // The combo box whose list is open, and that list's window.
    [[nodiscard]] QComboBox* open_combo() const;
    [[nodiscard]] QWidget* open_popup() const;
    // The window that takes input at a client point, and the point in it.
    [[nodiscard]] std::pair<QWindow*, QPoint> target(Point at) const;
    [[nodiscard]] QWindow* key_target() const;
    void click(Point at) const;
    void double_click(Point at);
    void press(Point at) const;
    void release(Point at) const;
    [[nodiscard]] Rgb pixel_at(Point at) const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers) const;
    void type(const std::string& text) const;
    void commit(const std::string& text, const std::string& composition) const;
    [[nodiscard]] std::string text_of(const char* utf8_name) const;
    [[nodiscard]] std::string focus_name() const;
    // Waits until the window's timer has ticked `count` times.
    void wait_for_ticks(int count) const;
    void observe_main_window(ObservedState& state) const;
    void observe_open_list(ObservedState& state) const;
    void observe_by_name(ObservedState& state) const;

    Window& window_;
    const SegmentCodes* codes_;  // the main window's only
    const Layout& layout_;
    QWidget* top_;
    std::map<const QWidget*, std::string> names_;
    test::MessageBoxAnswerer answerer_;
    // The colour the last probe read, for the state that answers it.
    std::optional<Rgb> probed_;
};

}  // namespace kavelo::storm
