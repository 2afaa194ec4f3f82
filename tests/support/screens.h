#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace morvanta::testing {

// The screens of the offscreen platform set up by support/screens.json, named by their scale:
// "1", "1.25", "1.5", "1.75", "2", "3".
inline QScreen *screenAt(const QString &scale) {
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == "at " + scale)
            return screen;
    }
    return nullptr;
}

// Puts a window on a screen, as the window system does when the user moves it there.
inline bool moveToScreen(QWidget &window, QScreen *screen) {
    window.move(screen->geometry().topLeft() + QPoint(20, 20));
    if (window.windowHandle())
        window.windowHandle()->setScreen(screen);
    return QTest::qWaitFor(
        [&] { return window.devicePixelRatioF() == screen->devicePixelRatio(); });
}

} // namespace morvanta::testing
