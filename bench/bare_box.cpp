// The baseline for start-up and memory: a plain Qt program that shows the same frames as
// Morvanta's start in the least Qt needs: one message box with the welcome notice and title and,
// once it is closed, a window that does nothing (bench/report gives it the enlarged window's size).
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
    window.show();
    return QApplication::exec();
}
