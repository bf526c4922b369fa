#include "look.h"

#include "xp_scheme.h"

namespace kavelo {

// The XP face is the same in every scheme.
QColor face_colour() { return to_qcolor(xp_colours(XpScheme::Blue).face); }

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
