#include "xdriver.h"

#include <QTest>

using namespace morvanta::e2e;

namespace {

// Stars in view at the first showing (index, place in pixels on the surface).
const QList<QPair<int, QPoint>> kStarsInView = {
    {0, {0, 64}},   {1, {0, 120}},  {2, {0, 192}},  {3, {0, 248}},  {24, {408, 16}},
    {25, {320, 16}}, {26, {248, 16}}, {27, {173, 16}}, {28, {120, 8}}, {29, {32, 24}},
};
const QColor kGroupColour[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0)};

bool showsColour(const QImage &image, QRect box, const QColor &colour) {
    box &= image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The groups whose stars are lit on screen, as a bit set (1 red, 2 green, 4 yellow); every lit
// star must show its own group's colour.
int litGroups(const QImage &image, int surfaceTop) {
    int groups = 0;
    for (const auto &[index, place] : kStarsInView) {
        const QRect box(place + QPoint(0, surfaceTop), QSize(30, 36));
        if (showsColour(image, box, kGroupColour[index % 3]))
            groups |= 1 << (index % 3);
    }
    return groups;
}

} // namespace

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
    QTRY_VERIFY_WITH_TIMEOUT((first = litGroups(grab(window), surfaceTop)) != 0 &&
                                 (first == 1 || first == 2 || first == 4),
                             kDeadlineMs);
    int next = first;
    QTRY_VERIFY_WITH_TIMEOUT((next = litGroups(grab(window), surfaceTop)) != first &&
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
