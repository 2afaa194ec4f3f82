/*
 * Runs the program in its real window, once to watch the star groups change over in grabbed
 * pictures, and once to open a box from the menu by keyboard and close it again.
 */
#include "xdriver.h"

#include <QTest>

using namespace morvanta::e2e;

namespace {} // namespace

class StarsAndMenuInRealWindow : public QObject {
    Q_OBJECT
private slots:
    void starGroupsTakeTurns();
    void menuItemOpensItsBox();
};

void StarsAndMenuInRealWindow::starGroupsTakeTurns() {
    Program program;
    const WId window = program.passWelcome();
    QVERIFY(window);
    const int surfaceTop = program.onSurface({0, 0}).y();
    int first = 0;
    // The value has one bit per lit group: 1, 2 or 4 is a single group, while 0 or a sum such as 3
    // is grabbed again.
    QTRY_VERIFY_WITH_TIMEOUT((first = litStarGroups(grab(window), surfaceTop)) != 0 &&
                                 (first == 1 || first == 2 || first == 4),
                             kDeadlineMs);
    int next = first;
    // Waits for a single group other than the first. After 4 the turn wraps to 1, where a shift
    // would give 8.
    QTRY_VERIFY_WITH_TIMEOUT((next = litStarGroups(grab(window), surfaceTop)) != first &&
                                 (next == 1 || next == 2 || next == 4),
                             kDeadlineMs);
    // Red, green, yellow, red: the next group is the one after.
    QCOMPARE(next, first == 4 ? 1 : first << 1);
}

void StarsAndMenuInRealWindow::menuItemOpensItsBox() {
    Program program;
    const WId window = program.passWelcome();
    QVERIFY(window);
    clickAt(window, {60, program.onSurface({0, 0}).y() / 2});
    QVERIFY2(program.waitForOtherWindow(), "the menu did not open");
    // No window is named, so the keys go to the menu just opened.
    xdotool({"key", "Down", "Down", "Down", "Down", "Down", "Return"});
    const WId note = waitForWindow("^注意$");
    QVERIFY2(note, "注意 opened no box");
    pressKey(note, "Return");
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindows("^注意$").isEmpty(), kDeadlineMs);
    QCOMPARE(program.process().state(), QProcess::Running);
    pressKey(window, "alt+F4");
    QVERIFY(program.endedCleanly());
}

QTEST_MAIN(StarsAndMenuInRealWindow)
#include "e2e_stars_menu.moc"
