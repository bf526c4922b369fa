// The real program, started as the tests start it: it runs program_start and,
// from inside its message loop, does what KAVELO_PROBE asks ("close": close
// the main window after a segment click; "fault": raise fatal fault 9 and
// close its report). It reports on standard output what it saw.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "gbk.h"
#include "program.h"
#include "qt_window.h"
#include "window_system.h"

namespace {

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

void watch_exit_routine() {
    kavelo::register_exit_routine([] {
        say("exit routine");
        kavelo::program_exit();
        if (kavelo::program_codes().cathode_bits.empty()) say("codes released");
    });
}

void probe() {
    if (QApplication::layoutDirection() == Qt::RightToLeft) say("right to left");
    if (QApplication::arguments().size() != 1) say("arguments reached Qt");
    kavelo::Window* window = kavelo::main_window();
    if (window == nullptr) return say("no main window");
    watch_exit_routine();
    if (qgetenv("KAVELO_PROBE") == "fault") {
        QTimer::singleShot(0, [] {
            if (QWidget* report = QApplication::activeModalWidget()) {
                say("report shown");
                report->close();
            }
        });
        kavelo::fatal_fault(9);
    }
    if (auto* a = qobject_cast<QAbstractButton*>(qt_widget(*window, kavelo::gbk("图形按钮1"))))
        a->click();
    if (!kavelo::program_codes().cathode_bits.empty()) say("codes computed");
    qt_top_level(*window)->close();
}

// Runs as soon as the application object exists, before the window is loaded.
void schedule_probe() { QTimer::singleShot(0, probe); }
Q_COREAPP_STARTUP_FUNCTION(schedule_probe)

}  // namespace

int main(int argc, char** argv) {
    return kavelo::run_window_program(argc, argv, kavelo::program_start);
}
