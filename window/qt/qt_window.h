// The Qt back end's window: the controls of a description as Qt widgets.
// Handlers never see this; the back end's own tests reach the widgets through
// qt_widget() and qt_top_level().
#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "accessible_names.h"
#include "native_window.h"
#include "window.h"

namespace kavelo {

class QtWindow final : public NativeWindow {
  public:
    explicit QtWindow(WindowEvents& events) : events_(events) {}
    ~QtWindow() override;
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;
    QtWindow(QtWindow&&) = delete;
    QtWindow& operator=(QtWindow&&) = delete;

    std::optional<std::size_t> build(const WindowPlan& plan) override;
    void show() override;
    [[nodiscard]] Geometry geometry(std::size_t control) const override;
    void set_geometry(std::size_t control, const Geometry& geometry) override;
    [[nodiscard]] bool visible(std::size_t control) const override;
    void set_visible(std::size_t control, bool visible) override;
    void set_enabled(std::size_t control, bool enabled) override;
    [[nodiscard]] std::optional<std::size_t> focused() const override;
    [[nodiscard]] bool can_take_focus(std::size_t control) const override;
    void set_focus(std::size_t control) override;
    [[nodiscard]] Text text(std::size_t edit_box) const override;
    void set_text(std::size_t edit_box, const Text& text) override;
    void append_text(std::size_t edit_box, const Text& text) override;
    [[nodiscard]] Picture picture(std::size_t button) const override;
    void set_picture(std::size_t button, const Picture& picture) override;
    [[nodiscard]] int current_selection(std::size_t combo_box) const override;
    void set_current_selection(std::size_t combo_box, int index) override;
    void start_timer(int milliseconds) override;
    void stop_timer() override;

    // The widget of a control (index 0: the window), or nullptr.
    [[nodiscard]] QWidget* widget(std::size_t control) const;
    [[nodiscard]] QWidget* top_level() const { return top_level_.get(); }

  private:
    void let_go_of_focus(QWidget* w);
    // Tab: the focus to the next control of the core's order.
    void move_focus(bool backwards);
    QWidget* make_widget(const Record& record, const Picture& picture, QWidget* parent);
    void connect_events(std::size_t control, QWidget* widget);
    void apply_accessible(std::size_t control);
    [[nodiscard]] std::size_t index_of_widget(const QObject* w) const;
    // A key on a segment button: true when the drawn digit took it.
    bool segment_key(QObject* watched, const QKeyEvent& key);
    // A segment button took or lost the focus: its box shows the mark or not.
    void segment_focus(QObject* watched, bool in);
    [[nodiscard]] QWidget* widget_named(const Text& name) const;

    WindowEvents& events_;
    std::vector<Record> records_;
    std::vector<AccessibleControl> accessible_;
    std::vector<std::size_t> tab_order_;
    std::optional<SegmentBox> segment_box_;
    std::vector<QPointer<QWidget>> widgets_;
    std::unique_ptr<QWidget> top_level_;
    QPointer<QTimer> timer_;  // the window's timer once started; the window owns it
};

// The widget of a control of a window built on Qt (the window's own name gives
// the top-level widget), or nullptr for an unknown name.
QWidget* qt_widget(const Window& window, const Text& name);
QWidget* qt_top_level(const Window& window);

}  // namespace kavelo
