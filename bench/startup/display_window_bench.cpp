// The display designer's update after a keystroke in the real window, against
// the generate button of the main window (generate_click_bench.cpp) in the
// same run. Both windows are built from their shipped descriptions with their
// real handlers on the offscreen platform. The designer is set to its largest
// output by real input: the decoder preset (eight digits), a text of letters
// (which needs the ASCII table) and 扫描模块, its source file (file:0) or its
// header (file:1) in the code box, chosen in 文件.
// Each iteration types one character into 显示内容 with a real key event:
//  - BM_KeystrokeToCode: until the handler of the change has ended, the
//    preview showing the new digits and the code box the module (which the
//    text does not change), beside BM_GenerateClickToText;
//  - BM_KeystrokeAndRepaint: the same and the repaint of what changed, until
//    the event queue is empty, beside BM_GenerateClickAndRepaint.
// Goal: the update within one frame, 16 ms. The ratios and the medians are
// printed after the table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "description.h"
#include "designer_output.h"
#include "display_handlers.h"
#include "display_names.h"
#include "qt_main_window.h"
#include "qt_window.h"
#include "ratio_reporter.h"
#include "window.h"
#include "window_system.h"

namespace {

namespace names = kavelo::display_names;
using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 16;
// The text typed on: letters need the ASCII table; with one more digit it
// fills seven of the eight places.
constexpr const char* kBaseText = "HELLO.1";
// The characters typed in turn, each after the base text.
constexpr const char kTyped[] = "23456789";
constexpr int kWaitMs = 1000;

struct Designer {
    kavelo::DisplayDesigner designer;
    std::unique_ptr<kavelo::Window> window;
    QLineEdit* shown = nullptr;
    // When the handler of the options' change last ended.
    std::optional<Clock::time_point> handled;

    [[nodiscard]] kavelo::Text code() const { return window->text(kavelo::Text(names::kCode)); }
    [[nodiscard]] kavelo::Picture preview() const {
        return window->picture(kavelo::Text(names::kPreview));
    }
    // The file the model made for the code box.
    [[nodiscard]] kavelo::Text made_code() const {
        const auto* file = kavelo::designer::shown_file(designer.output, designer.options);
        return file != nullptr ? file->bytes : kavelo::Text();
    }
};

Designer* designer_window = nullptr;

// An item of a drop-down list chosen with the keys, as a user does without
// the mouse: Home, then Down to it. The choice's event is queued.
bool choose(const Designer& d, std::string_view combo_name, int item) {
    auto* combo = qobject_cast<QComboBox*>(qt_widget(*d.window, kavelo::Text(combo_name)));
    if (combo == nullptr) return false;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(combo, Qt::Key_Down);
    QApplication::processEvents();
    return combo->currentIndex() == item;
}

bool open_designer(Designer& d) {
    const auto description = kavelo::display_window_description();
    if (!description) return false;
    // The handler of a change, timed where it ends, as the generate button's
    // time is read by a slot after its handler.
    kavelo::HandlerTable handlers = kavelo::display_handlers(d.designer);
    kavelo::Handler changed = handlers["designer_changed"];
    handlers["designer_changed"] = [&d, changed](kavelo::Window& w, const kavelo::Text& sender) {
        changed(w, sender);
        d.handled = Clock::now();
    };
    d.window = kavelo::Window::build(*description, std::move(handlers));
    if (d.window == nullptr) return false;
    d.window->raise_created();
    d.window->show();
    QWidget* top = qt_top_level(*d.window);
    top->activateWindow();
    if (!QTest::qWaitForWindowExposed(top)) return false;
    d.shown = qobject_cast<QLineEdit*>(qt_widget(*d.window, kavelo::Text(names::kShown)));
    if (d.shown == nullptr) return false;
    // The decoder preset is the second item, 扫描模块 the second content.
    if (!choose(d, names::kPreset, 1) || !choose(d, names::kContent, 1)) return false;
    d.shown->setFocus();
    QTest::keyClick(d.shown, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.shown, kBaseText);
    QApplication::processEvents();
    return d.designer.options.digits == 8 &&
           d.designer.options.content == kavelo::designer::Content::kScan &&
           d.designer.output.files.size() == 2;
}

// Handles events until the handler of the change has run (within kWaitMs);
// then the preview must differ from before the key and the code box hold what
// the model made. The scan module itself does not change with the text.
bool until_updated(const Designer& d, const kavelo::Picture& preview) {
    QElapsedTimer waited;
    waited.start();
    while (!d.handled) {
        if (waited.elapsed() > kWaitMs) return false;
        QApplication::processEvents();
    }
    return d.preview() != preview && !d.code().empty() && d.code() == d.made_code();
}

// One timed keystroke; `repaint` also handles the events it left (the
// repaint) before the time is taken. Backspace takes it back, untimed.
void keystrokes(benchmark::State& state, bool repaint) {
    Designer& d = *designer_window;
    // The source file first, then the header.
    if (!choose(d, names::kFile, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the file could not be chosen");
        return;
    }
    d.shown->setFocus();
    std::size_t i = 0;
    for (auto _ : state) {
        const kavelo::Picture preview = d.preview();
        const char typed = kTyped[i++ % (sizeof kTyped - 1)];
        d.handled.reset();
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(d.shown, typed);
        if (!until_updated(d, preview)) {
            state.SkipWithError("the preview or the code box does not hold the new result");
            break;
        }
        Clock::time_point done = *d.handled;
        if (repaint) {
            QApplication::processEvents();
            done = Clock::now();
        }
        state.SetIterationTime(std::chrono::duration<double>(done - pressed).count());
        QTest::keyClick(d.shown, Qt::Key_Backspace);
        QApplication::processEvents();
    }
    state.counters["code_bytes"] = static_cast<double>(d.code().size());
}

void BM_KeystrokeToCode(benchmark::State& state) { keystrokes(state, false); }
BENCHMARK(BM_KeystrokeToCode)
    ->ArgName("file")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_KeystrokeAndRepaint(benchmark::State& state) { keystrokes(state, true); }
BENCHMARK(BM_KeystrokeAndRepaint)
    ->ArgName("file")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The designer keeps its settings after each change: in a folder of the
    // run's own, so that the user's stay untouched.
    const QTemporaryDir config;
    if (!config.isValid()) {
        std::fprintf(stderr, "no folder for the settings\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    kavelo::initialise_window_system();
    kavelo::bench::MainWindow m;
    Designer d;
    if (!kavelo::bench::open_main_window(m) || !open_designer(d)) {
        std::fprintf(stderr, "the main window or the designer could not be opened\n");
        return 1;
    }
    kavelo::bench::main_window = &m;
    designer_window = &d;
    kavelo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Shown {
        const char* arg;
        const char* file;
    };
    for (const Shown shown : {Shown{"file:0", "display.c"}, Shown{"file:1", "display.h"}}) {
        const std::string to_code = std::string("BM_KeystrokeToCode/") + shown.arg;
        const std::string repainted = std::string("BM_KeystrokeAndRepaint/") + shown.arg;
        std::printf("%s: %s in the code box\n", shown.arg, shown.file);
        reporter.print_ratio(to_code, "BM_GenerateClickToText",
                             "  keystroke to code and preview / click to text");
        reporter.print_ratio(repainted, "BM_GenerateClickAndRepaint",
                             "  keystroke and repaint / click and repaint");
        reporter.print_against_goal(to_code, kFrameMs, "  keystroke to code and preview");
        reporter.print_against_goal(repainted, kFrameMs, "  keystroke and repaint");
    }
    benchmark::Shutdown();
    return 0;
}
