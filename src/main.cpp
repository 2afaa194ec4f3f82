#include "app/application.h"
#include "runtime/qtruntime.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    morvanta::choosePlatformDefaults();
    QApplication app(argc, argv);
    morvanta::prepareApplication(app);

    morvanta::QtRuntime runtime;
    morvanta::Form1 form(runtime);
    runtime.setWindow(&form);
    form.load();
    form.startTimers();
    form.show();
    return QApplication::exec();
}
