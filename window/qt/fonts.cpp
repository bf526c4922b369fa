#include "fonts.h"

#include <QStringList>

#include "gbk.h"

namespace kavelo {

void install_font_substitutes() {
    for (const FaceStandIns& s : face_stand_ins()) {
        QStringList families{
            QString::fromLatin1(s.debian.data(), static_cast<int>(s.debian.size()))};
        for (const std::string_view name : s.other_names)
            if (name != s.face) families << from_gbk(Text(name));
        QFont::insertSubstitutions(from_gbk(Text(s.face)), families);
    }
}

QFont qt_font(const Font& font) {
    QFont qfont(from_gbk(font.face));
    // A Windows font height given as a negative number is the character
    // height without internal leading, which is Qt's pixel size.
    qfont.setPixelSize(font.pixel_height);
    qfont.setWeight(QFont::Normal);
    qfont.setItalic(false);
    qfont.setUnderline(false);
    qfont.setStrikeOut(false);
    return qfont;
}

QFont description_font(const std::optional<Font>& given) {
    return qt_font(given ? *given : default_gui_font());
}

}  // namespace kavelo
