// A drop-down list: the field shows the chosen item and takes no typing. Qt's
// list patched to the core's numbers (drop_down_list.h): it drops under the
// field, `list_height` pixels tall, in rows of `row_height`.
#pragma once

#include <QComboBox>

namespace kavelo {

class ListComboBox : public QComboBox {
    Q_OBJECT
  public:
    ListComboBox(int list_height, int row_height, QWidget* parent = nullptr);

    void showPopup() override;

    [[nodiscard]] int item_height() const { return row_height_; }

    // Closes the open list without a choice and moves the focus on.
    void leave_list(bool forward);

  private:
    int list_height_;
    int row_height_;
};

}  // namespace kavelo
