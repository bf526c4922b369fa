#include "window_system.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "gbk.h"
#include "look.h"

namespace kavelo {
namespace {

struct WindowSystem {
    std::string program_name = "kavelo";
    int argc = 1;
    std::array<char*, 2> argv{};
    std::unique_ptr<QApplication> application;  // only when we made it
    std::unique_ptr<Window> main_window;
    std::function<void()> exit_routine;
    bool reporting_fault = false;
};

WindowSystem& state() {
    static WindowSystem system;
    return system;
}

void shut_down() {
    WindowSystem& s = state();
    run_exit_routine();
    s.main_window.reset();
    s.application.reset();
}

}  // namespace

int run_window_program(int argc, char** argv, const std::function<int()>& start) {
    if (argc > 0 && argv != nullptr && argv[0] != nullptr && argv[0][0] != '\0')
        state().program_name = argv[0];
    int result = 0;
    try {
        result = start();
    } catch (...) {
        fatal_fault(0);
    }
    shut_down();
    return result;
}

void initialise_window_system() {
    WindowSystem& s = state();
    if (QCoreApplication::instance() == nullptr) {
        // argv[0] only: the command line plays no part.
        s.argc = 1;
        s.argv = {s.program_name.data(), nullptr};
        s.application = std::make_unique<QApplication>(s.argc, s.argv.data());
    }
    install_font_substitutes();
    QApplication::setFont(default_gui_font());
    // The flag is set when the message loop starts.
    QApplication::setQuitOnLastWindowClosed(false);
}

void register_exit_routine(std::function<void()> routine) {
    state().exit_routine = std::move(routine);
}

void run_exit_routine() {
    std::function<void()> routine = std::exchange(state().exit_routine, nullptr);
    if (routine) routine();
}

Window& load_main_window(HandlerTable handlers) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) fatal_fault(0);
    const std::optional<WindowDescription> description = main_window_description();
    if (!description) fatal_fault(0);
    std::unique_ptr<Window> window = Window::build(*description, std::move(handlers));
    if (window == nullptr) fatal_fault(0);
    WindowSystem& s = state();
    s.main_window = std::move(window);
    s.main_window->raise_created();
    s.main_window->show();
    return *s.main_window;
}

Window* main_window() { return state().main_window.get(); }

int run_message_loop() {
    QApplication::setQuitOnLastWindowClosed(true);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return QApplication::exec();
    return 0;
}

void message_box(const Text& text, const Text& title) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) fatal_fault(0);
    QMessageBox box(QMessageBox::NoIcon, from_gbk(title), from_gbk(text), QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

void fatal_fault(int number) {
    WindowSystem& s = state();
    s.exit_routine = nullptr;
    // A fault raised while the report is up ends the program at once.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
        !std::exchange(s.reporting_fault, true)) {
        QMessageBox report(
            QMessageBox::Critical, QStringLiteral("Kavelo"),
            QStringLiteral("程序内部错误（故障号 %1），程序将立即结束。").arg(number),
            QMessageBox::Ok, nullptr);
        report.setTextFormat(Qt::PlainText);
        report.setWindowModality(Qt::ApplicationModal);
        report.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        report.exec();
    } else {
        std::fprintf(stderr, "Kavelo: internal fault %d\n", number);
    }
    std::fflush(nullptr);
    std::_Exit(-1);
}

}  // namespace kavelo
