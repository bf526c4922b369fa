/*
 * Registers a factory through which Qt obtains the accessible interface of a message box. That
 * interface reads title and text from the live widget at each query, so later changes show.
 */
#include "message_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMessageBox>

namespace kavelo {
namespace {

class MessageBoxAccessible final : public QAccessibleWidget {
  public:
    explicit MessageBoxAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const QMessageBox*>(widget());
        if (t == QAccessible::Name) return box->windowTitle();
        if (t == QAccessible::Description) return box->text();
        // Other kinds of text keep the answer of Qt's plain widget interface.
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* message_box_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(QMessageBox::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType())
        return new MessageBoxAccessible(static_cast<QMessageBox*>(object));
    // A null result tells Qt that this factory does not handle the class, so it goes on looking.
    return nullptr;
}

}  // namespace

void install_message_box_accessibility() {
    // The static's initialiser runs on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(message_box_factory);
        return true;
    }();
    (void)installed;
}

}  // namespace kavelo
