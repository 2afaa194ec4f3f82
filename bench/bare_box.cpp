// The baseline for start-up and memory: a plain Qt program that shows the same frames as
// Morvanta's start in the least Qt needs: one message box with the welcome notice and title and,
// once it is closed, a window of the enlarged window's size that does nothing.
#include "product/maker.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, morvanta::maker::welcomeTitle(),
                             morvanta::maker::welcomeNotice(),
                             QMessageBox::Ok | QMessageBox::Cancel);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(1024, 767);
    window.show();
    return QApplication::exec();
}
