#include "look.h"

#include <QGuiApplication>
#include <QPalette>
#include <optional>

#include "xp_scheme.h"
#include "xp_style.h"

namespace kavelo {
namespace {

Rgb rgb_of(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role) {
    const QColor c = palette.color(group, role);
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

PaletteChoice& palette_choice() {
    static PaletteChoice choice;
    return choice;
}

}  // namespace

const Palette& palette() {
    if (!palette_choice().decided()) refresh_palette();
    return *palette_choice().decided();
}

void refresh_palette() {
    // The application's palette is the desktop's, or the one the
    // application set; the XP look puts its own under both.
    const QPalette app = QGuiApplication::palette();
    constexpr QPalette::ColorGroup on = QPalette::Active;
    // Qt tells no high-contrast setting of its own: such a scheme takes over
    // when the description's colours do not read on its face.
    const SystemColours system{.face = rgb_of(app, on, QPalette::Window),
                               .button_text = rgb_of(app, on, QPalette::WindowText),
                               .window = rgb_of(app, on, QPalette::Base),
                               .window_text = rgb_of(app, on, QPalette::Text),
                               .highlight = rgb_of(app, on, QPalette::Highlight),
                               .highlight_text = rgb_of(app, on, QPalette::HighlightedText),
                               .grey_text = rgb_of(app, QPalette::Disabled, QPalette::Text),
                               .high_contrast = false};
    const Palette& decided = palette_choice().decide(system);
    set_xp_system_colours(decided.from_system ? std::optional(decided.look) : std::nullopt);
}

void use_fixed_texts(const std::vector<Record>& records) {
    palette_choice().keep_readable(records);
    refresh_palette();
}

// The XP face is the same in every scheme.
QColor face_colour() {
    const Palette& p = palette();
    return to_qcolor(p.from_system ? p.face : xp_colours(XpScheme::Blue).face);
}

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
