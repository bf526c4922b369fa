// The window system's platform services on Qt Widgets.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <memory>
#include <string>

#include "control_names.h"
#include "fonts.h"
#include "gbk.h"
#include "message_box_accessible.h"
#include "message_box_text.h"
#include "native_window.h"
#include "qt_window.h"

namespace kavelo::platform {
namespace {

struct Application {
    std::string program_name;
    int argc = 1;
    std::array<char*, 2> argv{};
    std::unique_ptr<QApplication> application;  // only when we made it
};

Application& state() {
    static Application app;
    return app;
}

// Ctrl+C copies the box as a Windows message box does (message_box_text.h).
class MessageBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

    void set_copy(const Text& copy) { copy_ = from_gbk(copy); }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        QApplication::clipboard()->setText(copy_);
    }

  private:
    QString copy_;
};

}  // namespace

void initialise(std::string_view program_name) {
    Application& s = state();
    if (QCoreApplication::instance() == nullptr) {
        // argv[0] only: the command line plays no part.
        s.program_name = program_name;
        s.argc = 1;
        s.argv = {s.program_name.data(), nullptr};
        s.application = std::make_unique<QApplication>(s.argc, s.argv.data());
    }
    install_font_substitutes();
    install_message_box_accessibility();
    QApplication::setFont(qt_font(default_gui_font()));
    // The flag is set when the message loop starts.
    QApplication::setQuitOnLastWindowClosed(false);
}

bool initialised() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

std::unique_ptr<NativeWindow> make_window(WindowEvents& events) {
    return std::make_unique<QtWindow>(events);
}

std::optional<int> run_message_loop() {
    QApplication::setQuitOnLastWindowClosed(true);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return QApplication::exec();
    return 0;
}

bool message_box(const Text& text, const Text& title, bool fault_report) {
    MessageBox box(fault_report ? QMessageBox::Critical : QMessageBox::NoIcon, from_gbk(title),
                   from_gbk(text), QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setText(from_gbk(window_texts::kOk));
    box.set_copy(message_box_copy(title, text, Text(window_texts::kOk)));
    // Without an owner nobody hands the activation back when the box closes:
    // the window that was active gets it again (the core places the focus).
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    if (active != nullptr && active->isVisible()) active->activateWindow();
    return true;
}

void shut_down() { state().application.reset(); }

}  // namespace kavelo::platform
