#include "look.h"

namespace kavelo {

QColor face_colour() { return {236, 233, 216}; }

QColor to_qcolor(Rgb rgb) { return {rgb.r, rgb.g, rgb.b}; }

Qt::Alignment horizontal_alignment(HAlign align) {
    switch (align) {
        case HAlign::centre:
            return Qt::AlignHCenter;
        case HAlign::right:
            return Qt::AlignRight;
        case HAlign::left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace kavelo
