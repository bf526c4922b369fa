// A drawn rectangle that fills its bounds and holds other controls.
#pragma once

#include <QColor>
#include <QWidget>

namespace kavelo {

class ShapeBox : public QWidget {
    Q_OBJECT
  public:
    ShapeBox(QColor outline, int outline_width, QColor fill, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor outline_;
    int outline_width_;
    QColor fill_;
};

}  // namespace kavelo
