// A drop-down list: the field shows the chosen item and takes no typing. The
// open list is placed under the field so that field and list together are
// `open_height` pixels tall, as a Windows combo box drops down.
#pragma once

#include <QComboBox>

namespace kavelo {

class ListComboBox : public QComboBox {
    Q_OBJECT
  public:
    ListComboBox(int open_height, QWidget* parent = nullptr);

    void showPopup() override;

    // Height of one list row: the font's height plus one pixel.
    [[nodiscard]] int item_height() const;

    // Closes the open list without a choice and moves the focus on.
    void leave_list(bool forward);

  private:
    int open_height_;
};

}  // namespace kavelo
