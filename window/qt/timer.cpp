// The window's one timer on Qt: a QTimer owned by the window's widget, so it
// goes with the window.
#include <QTimer>

#include "qt_window.h"

namespace kavelo {

void QtWindow::start_timer(int milliseconds) {
    if (top_level_ == nullptr) return;
    if (timer_ == nullptr) {
        timer_ = new QTimer(top_level_.get());
        timer_->setObjectName(QStringLiteral("kavelo-window-timer"));  // found by the tests
        // A coarse timer would let the slow scan's steps drift apart by up to 5 %.
        timer_->setTimerType(Qt::PreciseTimer);
        // Qt keeps no backlog: a tick due while the loop is busy comes once,
        // when it is free again.
        QObject::connect(timer_, &QTimer::timeout, top_level_.get(),
                         [this] { events_.raise(0, 1); });
    }
    timer_->start(milliseconds);
}

void QtWindow::stop_timer() {
    if (timer_ != nullptr) timer_->stop();
}

}  // namespace kavelo
