#include "list_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyledItemDelegate>

namespace kavelo {
namespace {

// Rows as tall as the core makes them, whatever the style would pad.
class RowDelegate : public QStyledItemDelegate {
  public:
    RowDelegate(const ListComboBox* combo, QObject* parent)
        : QStyledItemDelegate(parent), combo_(combo) {}

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(combo_->item_height());
        return size;
    }

  private:
    const ListComboBox* combo_;
};

// Tab and Shift+Tab in the open list close it without a choice and move the
// focus on from the combo box, as a Windows drop-down list does.
class TabLeavesList : public QObject {
  public:
    TabLeavesList(ListComboBox* combo, QObject* parent) : QObject(parent), combo_(combo) {}

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool backwards =
            key->key() == Qt::Key_Backtab ||
            (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
        if (!backwards && key->key() != Qt::Key_Tab) return false;
        combo_->leave_list(!backwards);
        return true;
    }

  private:
    ListComboBox* combo_;
};

}  // namespace

ListComboBox::ListComboBox(int list_height, int row_height, QWidget* parent)
    : QComboBox(parent), list_height_(list_height), row_height_(row_height) {
    setEditable(false);
    setItemDelegate(new RowDelegate(this, this));
    view()->installEventFilter(new TabLeavesList(this, this));
    // Qt tells assistive technology of a new choice made in the open list
    // only; Up and Down on the closed one change it too. Its bridge to AT-SPI
    // turns this into the list's new name, as Orca reads the list by it.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!QAccessible::isActive()) return;
        QAccessibleValueChangeEvent event(this, currentText());
        QAccessible::updateAccessibility(&event);
    });
}

void ListComboBox::leave_list(bool forward) {
    hidePopup();
    // The Tab goes on to the combo box, where the window moves the focus.
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(this, &tab);
}

void ListComboBox::showPopup() {
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    if (popup == nullptr || popup == window() || list_height_ <= 0) return;
    const int list_height = list_height_;
    QPoint below = mapToGlobal(QPoint(0, height()));
    // Like Windows, drop up instead when the list would leave the screen.
    if (const QScreen* s = screen(); s != nullptr) {
        const QRect avail = s->availableGeometry();
        if (below.y() + list_height > avail.bottom() + 1)
            below = mapToGlobal(QPoint(0, -list_height));
    }
    popup->setGeometry(QRect(below, QSize(width(), list_height)));
    view()->scrollTo(view()->currentIndex());
}

}  // namespace kavelo
