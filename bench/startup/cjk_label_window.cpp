// A second yardstick, to show what Chinese text alone costs at start-up: the
// minimal window with one label in the program's default GUI font ("宋体",
// 12 pixels, served by AR PL UMing on Debian), so that the font database and
// one CJK font engine are set up as they are for the main window.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
    QLabel window(QStringLiteral("数码管段码"));
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    window.setFont(font);
    window.resize(719, 363);
    window.show();
    return QApplication::exec();
}
