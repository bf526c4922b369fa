// The generate button's benchmarks (see qt_main_window.h), on the window in
// main_window, which the program's main opens before the benchmarks run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <optional>

#include "qt_main_window.h"

namespace kavelo::bench {

MainWindow* main_window = nullptr;

namespace {

using Clock = std::chrono::steady_clock;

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
    if (m.output().size() != kGeneratedSize)
        state.SkipWithError("the output box holds no generated table");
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
    if (m.output().size() != kGeneratedSize)
        state.SkipWithError("the output box holds no generated table");
}
BENCHMARK(BM_GenerateClickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavelo::bench
