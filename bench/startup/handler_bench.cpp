// Latency of the generate button: the real main window with its real
// handlers on the offscreen platform, a real mouse click on
// 按钮_生成断码表, and the time until the generated text is in the output box.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <memory>
#include <optional>

#include "description.h"
#include "gbk.h"
#include "handlers.h"
#include "qt_window.h"
#include "segment_codes.h"
#include "window.h"
#include "window_system.h"

namespace {

using Clock = std::chrono::steady_clock;

struct MainWindow {
    kavelo::SegmentCodes codes;
    std::unique_ptr<kavelo::Window> window;
    QAbstractButton* generate = nullptr;
    QPoint click_at;  // the button's middle, in the window

    [[nodiscard]] QWindow* handle() const { return qt_top_level(*window)->windowHandle(); }
    [[nodiscard]] kavelo::Text output() const { return window->text(kavelo::gbk("编辑框_常用")); }
};

MainWindow* main_window = nullptr;

bool open_main_window(MainWindow& m) {
    const auto description = kavelo::main_window_description();
    if (!description) return false;
    m.window = kavelo::Window::build(*description, kavelo::main_window_handlers(m.codes));
    if (m.window == nullptr) return false;
    m.window->raise_created();
    m.window->show();
    if (!QTest::qWaitForWindowExposed(qt_top_level(*m.window))) return false;
    m.generate =
        qobject_cast<QAbstractButton*>(qt_widget(*m.window, kavelo::gbk("按钮_生成断码表")));
    if (m.generate == nullptr) return false;
    m.click_at = m.generate->mapTo(qt_top_level(*m.window), m.generate->rect().center());
    return true;
}

// From the press to the moment the handler has written the text: the time
// is read by a slot that runs right after the handler on the same click.
void BM_GenerateClickToText(benchmark::State& state) {
    MainWindow& m = *main_window;
    std::optional<Clock::time_point> written;
    const QMetaObject::Connection after_handler = QObject::connect(
        m.generate, &QAbstractButton::clicked, [&written] { written = Clock::now(); });
    for (auto _ : state) {
        written.reset();
        const Clock::time_point pressed = Clock::now();
        QTest::mouseClick(m.handle(), Qt::LeftButton, {}, m.click_at);
        if (!written) {
            state.SkipWithError("the click raised no clicked event");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*written - pressed).count());
    }
    QObject::disconnect(after_handler);
    if (m.output().size() != 462) state.SkipWithError("the output box holds no generated table");
}
BENCHMARK(BM_GenerateClickToText)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole click as the user makes it: press, release, the handler and the
// repaint of what changed, until the event queue is empty again.
void BM_GenerateClickAndRepaint(benchmark::State& state) {
    MainWindow& m = *main_window;
    for (auto _ : state) {
        QTest::mouseClick(m.handle(), Qt::LeftButton, {}, m.click_at);
        QApplication::processEvents();
    }
    if (m.output().size() != 462) state.SkipWithError("the output box holds no generated table");
}
BENCHMARK(BM_GenerateClickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kavelo::initialise_window_system();
    MainWindow m;
    if (!open_main_window(m)) {
        std::fprintf(stderr, "the main window could not be opened\n");
        return 1;
    }
    main_window = &m;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
