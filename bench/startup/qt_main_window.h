// The main window as the Qt benchmarks open it: the real window with its real
// handlers on the offscreen platform, shown, and its generate button
// (按钮_生成断码表) found, the yardstick of the window benchmarks.
#pragma once

#include <QAbstractButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "description.h"
#include "gbk.h"
#include "handlers.h"
#include "qt_window.h"
#include "segment_codes.h"
#include "window.h"

namespace kavelo::bench {

struct MainWindow {
    SegmentCodes codes;
    std::unique_ptr<Window> window;
    QAbstractButton* generate = nullptr;
    QPoint click_at;  // the button's middle, in the window

    [[nodiscard]] QWindow* handle() const { return qt_top_level(*window)->windowHandle(); }
    [[nodiscard]] Text output() const { return window->text(gbk("编辑框_常用")); }
};

// The text the generate button writes is this long.
inline constexpr std::size_t kGeneratedSize = 462;

inline bool open_main_window(MainWindow& m) {
    const auto description = main_window_description();
    if (!description) return false;
    m.window = Window::build(*description, main_window_handlers(m.codes));
    if (m.window == nullptr) return false;
    m.window->raise_created();
    m.window->show();
    if (!QTest::qWaitForWindowExposed(qt_top_level(*m.window))) return false;
    m.generate = qobject_cast<QAbstractButton*>(qt_widget(*m.window, gbk("按钮_生成断码表")));
    if (m.generate == nullptr) return false;
    m.click_at = m.generate->mapTo(qt_top_level(*m.window), m.generate->rect().center());
    return true;
}

// The window BM_GenerateClickToText and BM_GenerateClickAndRepaint
// (generate_click_bench.cpp) click on; set before they run.
extern MainWindow* main_window;

}  // namespace kavelo::bench
