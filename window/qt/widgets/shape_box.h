// A drawn rectangle that fills its bounds and holds other controls.
#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "xp_look/xp_canvas.h"

namespace kavelo {

class ShapeBox : public QWidget {
    Q_OBJECT
  public:
    ShapeBox(QColor outline, int outline_width, QColor fill, QWidget* parent = nullptr);
    // The keyboard focus mark of the segment that has the focus, or none.
    void set_focus_mark(std::optional<xp::PixelRect> mark);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor outline_;
    int outline_width_;
    QColor fill_;
    std::optional<xp::PixelRect> focus_mark_;
};

}  // namespace kavelo
