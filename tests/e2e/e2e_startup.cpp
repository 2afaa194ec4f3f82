#include "xdriver.h"

#include <QTest>

using namespace morvanta::e2e;

namespace {
const QColor kPink(255, 192, 255);
bool isPink(const QImage &image, int x, int y) {
    return image.pixelColor(x, y) == kPink;
}
} // namespace

class StartupInRealWindow : public QObject {
    Q_OBJECT
private slots:
    void welcomeBoxThenWindowThenCloseButton();
    void endButtonEndsTheProgram();
};

void StartupInRealWindow::welcomeBoxThenWindowThenCloseButton() {
    Program program;
    const WId box = waitForWindow(kWelcomeTitle);
    QVERIFY2(box, "no welcome box");
    QVERIFY2(visibleWindows(kWindowTitle).isEmpty(),
             "the window showed before the welcome box closed");

    pressKey(box, "Return");
    const WId window = waitForWindow(kWindowTitle);
    QVERIFY2(window, "no window after the welcome box");
    QVERIFY(program.process().state() == QProcess::Running);

    // The surface below the menu bar is 479 × 357 pixels: its top row and its bottom row are
    // the window's pink, the row above it belongs to the menu bar.
    const QRect frame = geometry(window);
    QCOMPARE(frame.width(), 479);
    const int menuBar = frame.height() - 357;
    QVERIFY2(menuBar > 10 && menuBar < 60, qPrintable(QString::number(frame.height())));
    QImage pixels;
    QTRY_VERIFY_WITH_TIMEOUT((pixels = grab(window), isPink(pixels, 300, frame.height() - 1)),
                             kDeadlineMs);
    QVERIFY(isPink(pixels, 300, menuBar));
    QVERIFY(!isPink(pixels, 300, menuBar - 1));

    pressKey(window, "alt+F4");
    QVERIFY2(program.endedCleanly(), "closing the window did not end the program with status 0");
}

void StartupInRealWindow::endButtonEndsTheProgram() {
    Program program;
    const WId window = program.passWelcome();
    QVERIFY(window);
    // "结束" lies below the first showing's edge: enlarge the window to reach it.
    program.enlarge();
    clickAt(window, program.onSurface(kEndButton));
    QVERIFY2(program.endedCleanly(), "结束 did not end the program with status 0");
}

QTEST_MAIN(StartupInRealWindow)
#include "e2e_startup.moc"
