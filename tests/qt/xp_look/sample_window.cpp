// Renders a window laid out like the program's main window in the XP look, for a look by eye:
//   xp_look_sample out.png [scheme]
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "xp_look.h"

namespace {

// The parent owns the new edit box, so callers may ignore the returned pointer.
QLineEdit* edit(QWidget* parent, int x, int y, int w, int h, const QString& text) {
    auto* e = new QLineEdit(text, parent);
    e->setGeometry(x, y, w, h);
    return e;
}

// Every control is a child of `window` or of a group in it and is deleted with it. Positions
// inside a group box count from that group's corner, not from the window's.
void build(QWidget& window) {
    window.setFixedSize(717, 360);
    auto* cathode = new QGroupBox(&window);
    cathode->setGeometry(200, 2, 264, 56);
    (new QLabel(QStringLiteral("共阴段码："), cathode))->setGeometry(12, 18, 56, 24);
    edit(cathode, 76, 18, 72, 24, QStringLiteral("0x7F"));
    edit(cathode, 156, 18, 88, 24, QStringLiteral("01111111"));
    auto* anode = new QGroupBox(QStringLiteral("Titled"), &window);
    anode->setGeometry(200, 58, 264, 56);
    (new QLabel(QStringLiteral("共阳段码："), anode))->setGeometry(13, 20, 56, 24);
    edit(anode, 77, 20, 72, 24, QString());
    edit(anode, 157, 20, 88, 24, QString());
    auto* pins = new QGroupBox(&window);
    pins->setGeometry(200, 144, 512, 100);
    // Left edges run 105, 145 and so on to 385; the last box ends at 409, clear of the buttons at
    // 440.
    for (int i = 0; i < 8; ++i) {
        edit(pins, 105 + 40 * i, 49, 24, 20, QString::number(i))->setEnabled(false);
    }
    (new QPushButton(QStringLiteral("修改"), pins))->setGeometry(440, 19, 56, 32);
    (new QPushButton(QStringLiteral("确认"), pins))->setGeometry(440, 58, 56, 32);
    (new QLabel(QStringLiteral("显示字符："), &window))->setGeometry(536, 22, 56, 24);
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")});
    combo->setCurrentIndex(1);
    combo->setGeometry(600, 24, 72, 24);
    auto* generate = new QPushButton(QStringLiteral("生成断码表"), &window);
    generate->setGeometry(537, 79, 136, 32);
    auto* disabled = new QPushButton(QStringLiteral("Disabled"), &window);
    disabled->setGeometry(480, 120, 90, 23);
    disabled->setEnabled(false);
    auto* pressed = new QPushButton(QStringLiteral("Pressed"), &window);
    pressed->setGeometry(580, 120, 90, 23);
    // Draws the button as held down without any mouse input.
    pressed->setDown(true);
    auto* output = new QPlainTextEdit(
        QStringLiteral("unsigned char code duan_yin[16]={0x3F,0x06,0x5B,0x4F}"), &window);
    output->setGeometry(8, 264, 704, 88);
    // The focus mark is drawn only in an active window, which is why main waits for activation
    // before grabbing.
    generate->setFocus();
}

}  // namespace

// Returns 0 once the picture is saved, 1 if a window did not come up or saving failed, and 2 when
// the output path is missing.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: xp_look_sample out.png [scheme]\n", stderr);
        return 2;
    }
    // Must come before QApplication is constructed, because that is when the platform plugin is
    // chosen. A value already in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Text that is not a number becomes 0, which selects no look, so the sample is then drawn in
    // the default style.
    const int scheme = argc > 2 ? std::atoi(argv[2]) : 1;
    kavelo::set_xp_look(scheme);

    QWidget window;
    build(window);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return 1;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("错误！"), QStringLiteral("管脚重复"),
                    QMessageBox::Ok);
    // Uses show rather than exec, which would block here until someone closed the box.
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        return 1;
    }

    const QPixmap main_shot = window.grab();
    const QPixmap box_shot = box.grab();
    // The box goes 8 pixels below the window: with the window 360 high, it starts at y 368 and the
    // gap stays dark grey.
    QImage sheet(main_shot.width(), main_shot.height() + box_shot.height() + 8,
                 QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter p(&sheet);
    p.drawPixmap(0, 0, main_shot);
    p.drawPixmap(0, main_shot.height() + 8, box_shot);
    p.end();
    // The file name's extension selects the image format; an unknown one makes save return false.
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
