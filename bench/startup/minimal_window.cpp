// The yardstick for Kavelo's start-up: the least a Qt Widgets program does to
// show a window, one empty top-level widget of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(719, 363);
    window.show();
    return QApplication::exec();
}
