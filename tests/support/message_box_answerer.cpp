#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <utility>

namespace kavelo::test {
namespace {

// A left click in the middle of the OK button, sent to the box's window as
// the platform would deliver it.
void click_ok(QMessageBox* box) {
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr || box->windowHandle() == nullptr) {
        box->reject();  // nothing a user could click: close it so the storm goes on
        return;
    }
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
}

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer(std::function<void(const Seen&)> on_show)
    : on_show_(std::move(on_show)) {
    QApplication::instance()->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    if (QApplication::instance() != nullptr) QApplication::instance()->removeEventFilter(this);
}

std::vector<MessageBoxAnswerer::Seen> MessageBoxAnswerer::take_seen() {
    return std::exchange(seen_, {});
}

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr) return false;
    seen_.push_back({box->windowTitle(), box->text(), box->button(QMessageBox::Ok) != nullptr,
                     static_cast<int>(box->buttons().size())});
    if (on_show_) on_show_(seen_.back());
    // Clicked once the box is up and its own event loop runs.
    QMetaObject::invokeMethod(
        this,
        [guard = QPointer<QMessageBox>(box)] {
            if (guard != nullptr && guard->isVisible()) click_ok(guard);
        },
        Qt::QueuedConnection);
    return false;
}

}  // namespace kavelo::test
