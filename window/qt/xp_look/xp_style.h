#pragma once

#include <QProxyStyle>
#include <optional>

class QStyleOptionComboBox;
class QStyleOptionGroupBox;

#include "xp_scheme.h"

namespace kavelo {

// A Windows-XP-like look for push buttons, group boxes, edit boxes and combo boxes in one of
// the three colour schemes. Everything else (labels, scroll bars, our own picture buttons and
// shape box) keeps the drawing of the Fusion style underneath.
class XpStyle : public QProxyStyle {
    Q_OBJECT

  public:
    explicit XpStyle(XpScheme scheme);

    XpScheme scheme() const noexcept { return scheme_; }
    // The scheme's colours, or the system's while they take over.
    const XpColours& colours() const noexcept;

    QPalette standardPalette() const override;
    // Overriding one polish or unpolish hides the base's other overloads, such as the one for
    // QApplication, so the using declarations below are needed to keep them callable.
    void polish(QPalette& palette) override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    // Qt also uses these rectangles to place child widgets and test mouse hits, so they have to
    // agree with what drawComplexControl paints.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl sub_control, const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    // Option and widget may both be null, as the defaults show, so the override has to answer
    // without them.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* return_data = nullptr) const override;

  private:
    void draw_button_panel(const QStyleOption& option, QPainter& painter, bool is_default) const;
    void draw_edit_panel(const QStyleOption& option, QPainter& painter, bool framed) const;
    void draw_combo(const QStyleOptionComboBox& option, QPainter& painter,
                    const QWidget* widget) const;
    void draw_group_box(const QStyleOptionGroupBox& option, QPainter& painter,
                        const QWidget* widget) const;

    XpScheme scheme_;
};

// The colours every look paints with in place of its scheme's while the
// system's take over (system_palette.h); nullopt gives the scheme's back.
// The palette the look gives the application keeps the scheme's: colours
// the application set itself stay above it, as Qt resolves them.
void set_xp_system_colours(const std::optional<XpColours>& colours);

}  // namespace kavelo
