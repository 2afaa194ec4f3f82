/*
 * Starts the program: checks for a display, builds the application, the runtime and the window,
 * then hands control to the event loop.
 */
#include "app/application.h"
#include "app/startfailure.h"
#include "runtime/qtruntime.h"
#include "window/mainwindow.h"

#include "product/product.h"

#include <QApplication>
#include <cstdio>
#include <optional>

int main(int argc, char *argv[]) {
    if (const QString missing = morvanta::missingDisplay(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", morvanta::product::kExecutable, qPrintable(missing));
        return 1;
    }
    morvanta::choosePlatformDefaults();
    // Lives only across QApplication's constructor: built just before it, reset once it returns.
    std::optional<morvanta::StartFailureGuard> startFailure(std::in_place);
    QApplication app(argc, argv);
    startFailure.reset();
    morvanta::prepareApplication(app);

    // Declared before the form, so it outlives the window built on it.
    morvanta::QtRuntime runtime;
    morvanta::MainWindow form(runtime);
    runtime.setWindow(&form);
    form.load();
    form.startTimers();
    form.show();
    return QApplication::exec();
}
