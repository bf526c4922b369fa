#include "fonts.h"

#include "gbk.h"

namespace kavelo {

void install_font_substitutes() {
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
    QFont::insertSubstitution(QStringLiteral("楷体_GB2312"), QStringLiteral("AR PL UKai CN"));
}

QFont default_gui_font() { return description_font(Font{gbk("宋体"), 12}); }

QFont description_font(const std::optional<Font>& given) {
    if (!given) return default_gui_font();
    QFont font(from_gbk(given->face));
    // A Windows font height given as a negative number is the character
    // height without internal leading, which is Qt's pixel size.
    font.setPixelSize(given->pixel_height);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace kavelo
