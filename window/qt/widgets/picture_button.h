// A button drawn as a BMP picture and shaped like it: the pixels of the
// transparent colour are neither drawn nor take the mouse.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <vector>

namespace kavelo {

using Picture = std::vector<std::uint8_t>;

class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PictureButton(QColor transparent, QWidget* parent = nullptr);

    // Keeps a copy of the bytes, recomputes the shape and redraws before
    // returning. Bytes that are not a picture leave the button without shape:
    // nothing drawn, nothing clickable.
    void set_picture(const Picture& bytes);
    [[nodiscard]] const Picture& picture() const { return bytes_; }
    // The pixels that belong to the button, in its own coordinates.
    [[nodiscard]] const QRegion& shape() const { return shape_; }

    // A toggle for assistive technology, and whether it is pressed now.
    void set_toggle(bool toggle) { toggle_ = toggle; }
    [[nodiscard]] bool toggle() const { return toggle_; }
    void set_pressed_state(bool pressed);
    [[nodiscard]] bool pressed_state() const { return pressed_; }
    // A picture the user looks at, not presses (a preview without event):
    // assistive technology is told of a graphic, not of a button.
    void set_graphic(bool graphic) { graphic_ = graphic; }
    [[nodiscard]] bool graphic() const { return graphic_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The whole rectangle counts for the release; the press only reaches the
    // button on its shape, because the shape is the widget's mask.
    [[nodiscard]] bool hitButton(const QPoint& pos) const override;

  private:
    // The shape and the picture as the screen shows them, by the core's
    // rule for the device pixel ratio (screen_picture, screen_picture.h).
    void redraw_for_screen();

    QColor transparent_;
    Picture bytes_;
    QImage image_;
    QImage drawn_;  // as the core draws it for the ratio, the transparent colour clear
    qreal ratio_ = 1.0;
    QRegion shape_;
    bool toggle_ = false;
    bool pressed_ = false;
    bool graphic_ = false;
};

}  // namespace kavelo
