/*
 * Draws push buttons, edit boxes, combo boxes and group boxes in XP colours on top of a Fusion
 * base style. The draw overrides read state from the style option, pick colours through colours(),
 * and pass pixel rectangles to the shared xp drawing functions by way of a PainterCanvas; elements
 * not handled here go on to QProxyStyle. Rectangles come from subControlRect and subElementRect,
 * which Qt's widgets also ask for layout and mouse hits, so painting and geometry have to change
 * together. The system colours are one value shared by all looks and affect painting, while the
 * palettes stay with the scheme.
 */
#include "xp_style.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "painter_canvas.h"
#include "xp_look/xp_panels.h"
#include "xp_look/xp_parts.h"
#include "xp_look/xp_shapes.h"

namespace kavelo {
namespace {

constexpr int kComboMinHeight = 21;   // the height of an XP combo box with the default font
constexpr int kComboTextPadding = 4;  // room around the text of the selection field

// The three-argument QColor constructor makes the colour opaque.
QColor q(Rgb c) { return {c.r, c.g, c.b}; }

// Width and height are passed instead of edges because QRect counts its right and bottom edges as
// inside the rectangle.
QRect q_rect(const xp::PixelRect& r) { return {r.left, r.top, r.width(), r.height()}; }

// Anything that is neither centred nor right-aligned, vertical flags alone included, counts as
// left. The result is a left-to-right position; subControlRect mirrors it afterwards.
HAlign caption_align(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return HAlign::centre;
    if (alignment & Qt::AlignRight) return HAlign::right;
    return HAlign::left;
}

// Gives a palette the XP colours; used both for the standard palette and to polish the
// palette the platform offers, so that windows get the XP face whatever the platform.
void set_xp_colours(QPalette& pal, const XpColours& c) {
    // All three groups are written, so a role set here cannot keep a platform colour in one state
    // and show the XP colour in another.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        pal.setColor(group, QPalette::Window, q(c.face));
        pal.setColor(group, QPalette::Button, q(c.face));
        // A disabled field takes the face colour, matching what draw_edit_panel and draw_combo
        // paint for a disabled box.
        pal.setColor(group, QPalette::Base, off ? q(c.face) : q(c.field));
        pal.setColor(group, QPalette::AlternateBase, q(c.disabled_face));
        pal.setColor(group, QPalette::WindowText, off ? q(c.disabled_text) : q(c.text));
        pal.setColor(group, QPalette::Text, off ? q(c.disabled_text) : q(c.text));
        pal.setColor(group, QPalette::ButtonText, off ? q(c.disabled_text) : q(c.text));
        pal.setColor(group, QPalette::Light, q(c.light));
        pal.setColor(group, QPalette::Midlight, q(c.disabled_face));
        pal.setColor(group, QPalette::Mid, q(c.disabled_border));
        pal.setColor(group, QPalette::Dark, q(c.disabled_text));
        pal.setColor(group, QPalette::Shadow, q(c.shadow));
        pal.setColor(group, QPalette::Highlight, q(c.selection));
        pal.setColor(group, QPalette::HighlightedText, q(c.selected_text));
    }
}

// Hover is what lights the orange ring of a button and the drop button of a combo box.
bool wants_hover(const QWidget* widget) {
    // Both polish and unpolish ask this, so the attribute is cleared on the same kinds of widget
    // it was set on. A null widget gives false, as qobject_cast passes null through.
    return qobject_cast<const QPushButton*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr;
}

// Function-local so that it exists from the first call on, whichever look or caller comes first.
// It is empty until set_xp_system_colours stores something.
std::optional<XpColours>& system_colours() {
    static std::optional<XpColours> colours;
    return colours;
}

}  // namespace

// This just stores the value. Nothing here repaints or polishes again, so a widget shows the new
// colours when it is next painted.
void set_xp_system_colours(const std::optional<XpColours>& colours) { system_colours() = colours; }

// While system colours are set, the reference points into the shared optional, so it must not be
// kept across a call to set_xp_system_colours. The draw methods use it within one paint step.
const XpColours& XpStyle::colours() const noexcept {
    const std::optional<XpColours>& system = system_colours();
    return system ? *system : xp_colours(scheme_);
}

// QProxyStyle takes ownership of the Fusion style passed to it. The scheme is fixed for the life
// of the object, so changing schemes means making a new XpStyle, as set_xp_look does.
XpStyle::XpStyle(XpScheme scheme)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), scheme_(scheme) {
    setObjectName(QStringLiteral("kavelo-xp"));
}

QPalette XpStyle::standardPalette() const {
    // Starting from the base palette keeps a value in the roles that set_xp_colours does not
    // touch, such as links and tooltips.
    QPalette pal = QProxyStyle::standardPalette();
    set_xp_colours(pal, xp_colours(scheme_));
    return pal;
}

void XpStyle::polish(QPalette& palette) {
    // The base goes first, so that the XP colours overwrite whatever it puts in the palette and
    // not the other way round.
    QProxyStyle::polish(palette);
    set_xp_colours(palette, xp_colours(scheme_));
}

void XpStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (wants_hover(widget)) {
        // With WA_Hover Qt repaints the widget when the mouse enters or leaves. Without it the hot
        // state read from State_MouseOver would show only after some other cause of repainting.
        widget->setAttribute(Qt::WA_Hover, true);
    }
}

void XpStyle::unpolish(QWidget* widget) {
    QProxyStyle::unpolish(widget);
    if (wants_hover(widget)) {
        // When the application changes style, the old one unpolishes the widgets before the new
        // one polishes them, so a new look can set the attribute again.
        widget->setAttribute(Qt::WA_Hover, false);
    }
}

void XpStyle::draw_button_panel(const QStyleOption& option, QPainter& painter,
                                bool is_default) const {
    // A checked button (State_On) looks the same as one held down.
    const bool down = (option.state & (State_Sunken | State_On)) != 0;
    PainterCanvas canvas(painter);
    // The ring follows focus or the default flag: a default button without focus is still ringed.
    // That is why drawPrimitive paints nothing for PE_FrameDefaultButton.
    xp::button_panel(canvas, pixel_rect(option.rect), colours(),
                     {.enabled = (option.state & State_Enabled) != 0,
                      .down = down,
                      .hot = (option.state & State_MouseOver) != 0,
                      .ringed = (option.state & State_HasFocus) != 0 || is_default});
}

void XpStyle::draw_edit_panel(const QStyleOption& option, QPainter& painter, bool framed) const {
    const XpColours& c = colours();
    // A disabled box shows the face colour whatever base colour the box was given.
    const bool enabled = (option.state & State_Enabled) != 0;
    // With a frame, the fill leaves the outer pixel on each side to the border: a 100 by 21 box at
    // (0, 0) is filled from (1, 1) over 98 by 19 pixels. Without one, the fill covers the whole
    // rectangle.
    const QRect inside = framed ? option.rect.adjusted(1, 1, -1, -1) : option.rect;
    // The brush is used and not just its colour, so a patterned or textured base survives. This is
    // why the fill goes through QPainter and not the canvas.
    painter.fillRect(inside, enabled ? option.palette.brush(QPalette::Base) : QBrush(q(c.face)));
    if (framed) {
        PainterCanvas canvas(painter);
        xp::square_frame(canvas, pixel_rect(option.rect), c.border);
    }
}

void XpStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (option == nullptr || painter == nullptr) {
        return;
    }
    // A case that returns has drawn the element completely; one that breaks leaves it to the base
    // style below.
    switch (element) {
        case PE_PanelButtonCommand: {
            // The cast gives null for an option of another type, and the panel is then drawn as
            // that of an ordinary, non-default button.
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            const bool is_default =
                button != nullptr && (button->features & QStyleOptionButton::DefaultButton);
            draw_button_panel(*option, *painter, is_default);
            return;
        }
        case PE_FrameDefaultButton:
            // The focus ring already marks the default button.
            return;
        case PE_FrameFocusRect: {
            // The mark needs contrast with what lies behind it. Lightness runs from 0 to 255, so a
            // background of (0, 0, 128), with lightness 64, gets the selected-text colour and a
            // white one gets WindowText. An option without a valid background also gets
            // WindowText.
            const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
            const bool on_dark = focus != nullptr && focus->backgroundColor.isValid() &&
                                 focus->backgroundColor.lightness() < 128;
            PainterCanvas canvas(*painter);
            xp::dotted_rect(canvas, pixel_rect(option->rect),
                            on_dark ? colours().selected_text
                                    : to_rgb(option->palette.color(QPalette::WindowText)));
            return;
        }
        case PE_PanelLineEdit:
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                // Inside a combo or spin box the edit has no frame of its own.
                draw_edit_panel(*option, *painter, frame->lineWidth > 0);
                return;
            }
            break;
        // Just the border is drawn, so contents already painted inside it stay visible.
        case PE_FrameLineEdit: {
            PainterCanvas canvas(*painter);
            xp::square_frame(canvas, pixel_rect(option->rect), colours().border);
            return;
        }
        case PE_Frame:
            // Multi-line edit boxes (and lists) share the single-line edit box's border.
            if (qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
                // This fills the interior as well as drawing the border. Frames of other widgets,
                // or a call without a widget, do not get here and keep the base drawing.
                draw_edit_panel(*option, *painter, true);
                return;
            }
            break;
        // Reached for checkable group boxes, which drawComplexControl hands to Fusion. Plain ones
        // draw their frame in draw_group_box, where the line can be opened for the caption.
        case PE_FrameGroupBox: {
            PainterCanvas canvas(*painter);
            xp::round_frame(canvas, pixel_rect(option->rect), colours().border, colours().face);
            return;
        }
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void XpStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    if (option == nullptr || painter == nullptr) {
        return;
    }
    switch (element) {
        case CE_PushButton:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                // The bevel comes first because its face would cover the label and focus mark. The
                // parts go through proxy(), so a style wrapped around this one can still replace
                // any of them.
                proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
                // The label works on a copy, as the option belongs to the caller; only the
                // rectangle is narrowed to the contents.
                QStyleOptionButton label = *button;
                label.rect = proxy()->subElementRect(SE_PushButtonContents, button, widget);
                proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
                if (button->state & State_HasFocus) {
                    QStyleOptionFocusRect focus;
                    // Copies the common part of the option: state, palette, direction and the
                    // like. backgroundColor stays invalid, so the focus mark takes the WindowText
                    // colour in drawPrimitive.
                    focus.QStyleOption::operator=(*button);
                    focus.rect = proxy()->subElementRect(SE_PushButtonFocusRect, button, widget);
                    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
                }
                return;
            }
            break;
        case CE_PushButtonBevel:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                // A flat button shows a face only while it is pressed or checked.
                const bool flat = (button->features & QStyleOptionButton::Flat) &&
                                  !(button->state & (State_Sunken | State_On));
                if (!flat) {
                    proxy()->drawPrimitive(PE_PanelButtonCommand, button, painter, widget);
                }
                // The arrow is drawn even when a flat button has no face, since it is the sign
                // that the button opens a menu.
                if (button->features & QStyleOptionButton::HasMenu) {
                    const int size = proxy()->pixelMetric(PM_MenuButtonIndicator, button, widget);
                    QStyleOptionButton arrow = *button;
                    // Placed as for left to right. For a 100 by 23 button at (0, 0), a size of 12
                    // and an inset of 3, x is 99 - 12 - 3 = 84 and y is 11 - 6 = 5.
                    arrow.rect = QRect(button->rect.right() - size - xp::parts().focus_inset,
                                       button->rect.center().y() - size / 2, size, size);
                    // Mirrors the arrow for right-to-left layouts: in the example above x becomes
                    // 4, leaving the same four pixels at the other edge.
                    arrow.rect = visualRect(button->direction, button->rect, arrow.rect);
                    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
                }
                return;
            }
            break;
        case CE_ComboBoxLabel:
            if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                // A focused drop-down list shows its selection highlighted, as on XP.
                const bool highlighted = !combo->editable && (combo->state & State_HasFocus) &&
                                         !(combo->state & State_On);
                // State_On means the list is open; the highlight then belongs to the list and not
                // to the closed field. An editable combo shows its selection in its own line edit.
                if (highlighted) {
                    painter->save();
                    painter->fillRect(
                        proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget),
                        combo->palette.brush(QPalette::Highlight));
                    painter->setPen(combo->palette.color(QPalette::HighlightedText));
                    // Calls the base directly: going through proxy() would come back to this case
                    // and recurse. The fill and pen must be in place before the text is drawn, and
                    // restore() keeps that pen from later painting.
                    QProxyStyle::drawControl(element, option, painter, widget);
                    painter->restore();
                    return;
                }
            }
            break;
        default:
            break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void XpStyle::draw_combo(const QStyleOptionComboBox& option, QPainter& painter,
                         const QWidget* widget) const {
    const XpColours& c = colours();
    const bool enabled = (option.state & State_Enabled) != 0;
    // The field takes the box's own base colour, which the description may set.
    const Rgb field = enabled ? to_rgb(option.palette.color(QPalette::Base)) : c.face;
    PainterCanvas canvas(painter);
    // subControls says which parts to paint, so frame and arrow are tested separately and either
    // can be drawn without the other.
    if (option.subControls & SC_ComboBoxFrame) {
        xp::combo_field(canvas, pixel_rect(option.rect), c, enabled, field);
    }
    if (!(option.subControls & SC_ComboBoxArrow)) {
        return;
    }
    // Asking the proxy gives the rectangle that QComboBox uses for mouse hits, already mirrored
    // for right-to-left layouts.
    const QRect drop = proxy()->subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget);
    // The button stays pressed while the list is open.
    const bool down = (option.state & State_On) || ((option.state & State_Sunken) &&
                                                    (option.activeSubControls & SC_ComboBoxArrow));
    // The hot state comes from the mouse being over the box as a whole, so pointing at the text
    // field lights the button too.
    xp::drop_button(
        canvas, pixel_rect(drop), c,
        {.enabled = enabled, .down = down, .hot = (option.state & State_MouseOver) != 0}, field);
}

void XpStyle::draw_group_box(const QStyleOptionGroupBox& option, QPainter& painter,
                             const QWidget* widget) const {
    // Fetched ahead of the frame because it serves twice: to place the opening in the top line and
    // to place the text.
    const QRect label = proxy()->subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, widget);
    const bool titled = !option.text.isEmpty() && (option.subControls & SC_GroupBoxLabel);
    if (option.subControls & SC_GroupBoxFrame) {
        const QRect frame = proxy()->subControlRect(CC_GroupBox, &option, SC_GroupBoxFrame, widget);
        // The caption interrupts the top line of the frame.
        const std::optional<xp::PixelRect> opening =
            titled ? std::optional(xp::caption_opening(pixel_rect(label))) : std::nullopt;
        PainterCanvas canvas(painter);
        // A flat box gets just the top line, passed as a frame one pixel high: with its top at 7
        // it spans 7 to 8, the bottom edge being exclusive.
        if (option.features & QStyleOptionFrame::Flat) {
            const xp::PixelRect line = pixel_rect(frame);
            xp::group_frame(canvas, {line.left, line.top, line.right, line.top + 1}, colours(),
                            opening);
        } else {
            xp::group_frame(canvas, pixel_rect(frame), colours(), opening);
        }
    }
    if (titled) {
        int alignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        // Where shortcuts are not to be underlined, TextHideMnemonic drops the underline but still
        // keeps the ampersand from being printed.
        if (!proxy()->styleHint(SH_UnderlineShortcut, &option, widget)) {
            alignment |= Qt::TextHideMnemonic;
        }
        proxy()->drawItemText(&painter, label, alignment, option.palette,
                              (option.state & State_Enabled) != 0, option.text,
                              QPalette::WindowText);
    }
}

void XpStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (option == nullptr || painter == nullptr) {
        return;
    }
    // A combo or group box whose option has the wrong type falls through to the base call at the
    // end, as do all other complex controls.
    if (control == CC_ComboBox) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            draw_combo(*combo, *painter, widget);
            return;
        }
    } else if (control == CC_GroupBox) {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        // Checkable group boxes keep Fusion's layout; their frame still comes from us.
        if (group != nullptr && !(group->subControls & SC_GroupBoxCheckBox)) {
            draw_group_box(*group, *painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect XpStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                              SubControl sub_control, const QWidget* widget) const {
    if (option == nullptr) {
        return {};
    }
    if (control == CC_ComboBox) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            const QRect r = combo->rect;
            const int drop_width = xp::parts().drop_width;
            switch (sub_control) {
                case SC_ComboBoxFrame:
                case SC_ComboBoxListBoxPopup:
                    return r;
                case SC_ComboBoxArrow:
                    // The helpers work in left-to-right coordinates; visualRect then swaps sides
                    // for right-to-left layouts. The frame fills the whole box and needs no
                    // mirroring.
                    return visualRect(combo->direction, r,
                                      q_rect(xp::combo_drop(pixel_rect(r), drop_width)));
                case SC_ComboBoxEditField:
                    return visualRect(combo->direction, r,
                                      q_rect(xp::combo_edit_field(pixel_rect(r), drop_width)));
                default:
                    return {};
            }
        }
    } else if (control == CC_GroupBox) {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        // This test has to stay the same as the one in drawComplexControl. If they differed, a box
        // would be painted by one style and laid out by the other.
        if (group != nullptr && !(group->subControls & SC_GroupBoxCheckBox)) {
            const QRect r = group->rect;
            // With a 13-pixel font the frame starts 13 / 2 = 6 pixels down and the contents 13
            // pixels down. Without a title the frame starts at the top edge.
            const int title_height = group->text.isEmpty() ? 0 : group->fontMetrics.height();
            // The frame's top line runs through the middle of the caption.
            const QRect frame = r.adjusted(0, title_height / 2, 0, 0);
            switch (sub_control) {
                case SC_GroupBoxFrame:
                    return frame;
                case SC_GroupBoxContents:
                    // The lower limit of 1 keeps the contents off the top border when there is no
                    // title.
                    return r.adjusted(1, std::max(title_height, 1), -1, -1);
                case SC_GroupBoxLabel: {
                    // No title means an empty rectangle, so there is nothing to draw or click.
                    if (title_height == 0) {
                        return {};
                    }
                    const xp::PixelRect label = xp::caption_label(
                        pixel_rect(r), group->fontMetrics.horizontalAdvance(group->text),
                        title_height, caption_align(group->textAlignment));
                    return visualRect(group->direction, r, q_rect(label));
                }
                default:
                    return {};
            }
        }
    }
    return QProxyStyle::subControlRect(control, option, sub_control, widget);
}

QRect XpStyle::subElementRect(SubElement element, const QStyleOption* option,
                              const QWidget* widget) const {
    // Used by the CE_PushButton case for the dotted mark. A null option goes to the base, as there
    // is no rectangle to inset.
    if (element == SE_PushButtonFocusRect && option != nullptr) {
        return q_rect(pixel_rect(option->rect).inset(xp::parts().focus_inset));
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QSize XpStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                const QWidget* widget) const {
    if (type == CT_ComboBox) {
        const int drop_width = xp::parts().drop_width;
        // The width adds the drop button, one border pixel at each side and padding at both ends
        // of the text. With a drop width of 17, a 60 by 13 text gives 60 + 17 + 2 + 8 = 87 by 19,
        // and the minimum then raises the height to 21.
        const QSize framed = size + QSize(drop_width + 2 + 2 * kComboTextPadding, 6);
        return framed.expandedTo(QSize(drop_width + 2 * kComboTextPadding, kComboMinHeight));
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int XpStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                         const QWidget* widget) const {
    switch (metric) {
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
            // XP buttons show the press by their face, not by moving the caption.
            return 0;
        // Agrees with the two border pixels that sizeFromContents adds to the width.
        case PM_ComboBoxFrameWidth:
            return 1;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int XpStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                       QStyleHintReturn* return_data) const {
    switch (hint) {
        case SH_ComboBox_Popup:
            // The list drops below the field instead of opening over it like a menu.
            return 0;
        case SH_ComboBox_PopupFrameStyle:
            return QFrame::Box | QFrame::Plain;
        // Lets the highlighted row follow the mouse without a button held.
        case SH_ComboBox_ListMouseTracking:
            return 1;
        case SH_GroupBox_TextLabelVerticalAlignment:
            return Qt::AlignVCenter;
        case SH_GroupBox_TextLabelColor:
            if (option != nullptr) {
                // The colour travels as the bits of an int, so an opaque one comes out negative:
                // opaque black, 0xFF000000, becomes -16777216. It has to be converted back to
                // QRgb, not tested for its sign.
                return static_cast<int>(option->palette.color(QPalette::WindowText).rgba());
            }
            break;
        // With etching and dithering off, disabled text is drawn plainly in the palette's disabled
        // colour.
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_DitherDisabledText:
            return 0;
        case SH_MessageBox_CenterButtons:
            return 1;
        default:
            break;
    }
    return QProxyStyle::styleHint(hint, option, widget, return_data);
}

}  // namespace kavelo
