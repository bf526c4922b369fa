// Linked into a program to time its start-up from outside, without hooks in
// the program itself: once the first paint of a top-level window has been
// drawn it prints "first-paint <ns>" (CLOCK_MONOTONIC, which every process
// shares) on standard output and ends the program's event loop.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (seen_ || event->type() != QEvent::Paint) return false;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow()) return false;
        seen_ = true;
        // Queued, so that the whole window (its children too) has been drawn
        // and flushed by the time the clock is read.
        QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        return false;
    }

  private:
    void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    bool seen_ = false;
};

// Runs when the application object has been created.
void install_probe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaint(app));
}
Q_COREAPP_STARTUP_FUNCTION(install_probe)

}  // namespace
