// The baseline for the CPU measurement: a plain Qt window of the same size that does nothing.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(1024, 767);
    window.show();
    return QApplication::exec();
}
