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

    // Qt's AT-SPI bridge has no toggle-button role: every Button reaches it as
    // a push button, checkable or not. A check box is the two-state control
    // it does carry, and it reports checked as a screen reader reads it.
    [[nodiscard]] QAccessible::Role role() const override {
        const auto* button = static_cast<const PictureButton*>(widget());
        if (button->graphic()) return QAccessible::Graphic;
        return button->toggle() ? QAccessible::CheckBox : QAccessible::Button;
    }

    // A toggle's checked state is whether it is lit.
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
        if (static_cast<const PictureButton*>(widget())->graphic()) return {};
        QStringList names = QAccessibleWidget::actionNames()
                            << QAccessibleActionInterface::pressAction();
        if (static_cast<const PictureButton*>(widget())->toggle())
            names << QAccessibleActionInterface::toggleAction();
        return names;
    }

    // Pressed or toggled by assistive technology: as a click on the picture.
    void doAction(const QString& name) override {
        if (static_cast<PictureButton*>(widget())->graphic()) return;
        if (name == QAccessibleActionInterface::pressAction() ||
            name == QAccessibleActionInterface::toggleAction())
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
