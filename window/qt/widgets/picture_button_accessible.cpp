/*
 * Presents a PictureButton to Qt's accessibility layer as a button, and as a checkable one while
 * its toggle() is set. A factory, registered once, makes the interface for that class and declines
 * other objects. The interface keeps no state of its own: it reads the button at each query, and
 * its press action ends in click(), the same clicked signal a mouse press leads to.
 */
#include "picture_button_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "picture_button.h"

namespace kavelo {
namespace {

class PictureButtonAccessible final : public QAccessibleWidget {
  public:
    explicit PictureButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    // A checkable button is what AT-SPI and MSAA call a toggle button.
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The cast holds because the factory makes this interface for PictureButton objects.
        const auto* button = static_cast<const PictureButton*>(widget());
        if (button->toggle()) {
            s.checkable = true;
            s.checked = button->pressed_state();
            s.pressed = button->pressed_state();
        }
        return s;
    }

    [[nodiscard]] QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::pressAction();
    }

    void doAction(const QString& name) override {
        if (name == QAccessibleActionInterface::pressAction())
            static_cast<PictureButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* picture_button_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(PictureButton::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType())
        return new PictureButtonAccessible(static_cast<PictureButton*>(object));
    // Null tells Qt to go on to its other factories.
    return nullptr;
}

}  // namespace

void install_picture_button_accessibility() {
    // The static's initialiser runs at the first call, so building further windows registers
    // nothing again.
    static const bool installed = [] {
        QAccessible::installFactory(picture_button_factory);
        return true;
    }();
    (void)installed;
}

}  // namespace kavelo
