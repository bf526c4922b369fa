// Latency of the generate button: the real main window with its real
// handlers on the offscreen platform, a real mouse click on
// 按钮_生成断码表, and the time until the generated text is in the output box
// (generate_click_bench.cpp).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "qt_main_window.h"
#include "window_system.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kavelo::initialise_window_system();
    kavelo::bench::MainWindow m;
    if (!kavelo::bench::open_main_window(m)) {
        std::fprintf(stderr, "the main window could not be opened\n");
        return 1;
    }
    kavelo::bench::main_window = &m;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
