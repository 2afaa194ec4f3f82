/*
 * Checks the star border through a started window: thirty stars fall into three groups by index
 * modulo 3, coloured red, green and yellow, and after a tick a single group is lit. Each test
 * builds its own Window, so no tick count carries over, and advances it with starTicks. litStars
 * reads back what is lit, and group supplies the list expected for a tick. The tests on painting,
 * visibility and mouse hits first show the window and wait until it is exposed.
 */
#include "drawing/canvas.h"
#include "stars/star.h"
#include "stars/starborder.h"
#include "support/paintrecorder.h"
#include "support/startedwindow.h"
#include "window/mainwindow.h"
#include "window/timer.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace morvanta;
using testing::PaintRecorder;

namespace {

struct Window : testing::StartedWindow {
    // Indices come out in ascending order, so the list can be compared directly with the one from
    // group.
    QList<int> litStars() const {
        QList<int> lit;
        for (int i = 0; i < controls().stars.size(); ++i) {
            if (controls().stars[i]->isLit())
                lit << i;
        }
        return lit;
    }
};

// Steps through one colour group: group(1) gives 1, 4, 7 up to 28. For first from 0 to 2 the list
// has ten entries.
QList<int> group(int first) {
    QList<int> indices;
    for (int i = first; i < 30; i += 3)
        indices << i;
    return indices;
}

} // namespace

class StarsTest : public QObject {
    Q_OBJECT
private slots:
    void allLitBeforeTheFirstTick();
    // Qt Test pairs this with groupsTakeTurns by the _data suffix and runs that test once per row.
    void groupsTakeTurns_data();
    void groupsTakeTurns();
    void tickWrapsAfterThirty();
    void penWidthCaptionIsNeverTouched();
    void aTickRepaintsOnlyTheStarsConcerned();
    void starsAreSilentDecoration();
    void aDarkStarLetsTheMouseThrough();
};

void StarsTest::allLitBeforeTheFirstTick() {
    Window w;
    QCOMPARE(w.litStars().size(), 30);
    QCOMPARE(w.form.starBorder().tick(), 0);
}

void StarsTest::groupsTakeTurns_data() {
    // ticks is how many are delivered, tick the counter expected afterwards. The lit group is
    // (tick - 1) % 3, so 29 gives 28 % 3 = 1, green.
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("firstLit");
    QTest::addColumn<QColor>("colour");
    const QColor red(255, 0, 0), green(0, 255, 0), yellow(255, 255, 0);
    QTest::newRow("1: red") << 1 << 1 << 0 << red;
    QTest::newRow("2: green") << 2 << 2 << 1 << green;
    QTest::newRow("3: yellow") << 3 << 3 << 2 << yellow;
    QTest::newRow("4: red again") << 4 << 4 << 0 << red;
    QTest::newRow("29: green") << 29 << 29 << 1 << green;
    QTest::newRow("30: yellow, tick stays 30") << 30 << 30 << 2 << yellow;
    // Thirty is a multiple of three, so the colour order survives the wrap: yellow at 30, then red
    // at 1.
    QTest::newRow("31: red, tick back to 1") << 31 << 1 << 0 << red;
    QTest::newRow("32: green") << 32 << 2 << 1 << green;
    // Three full rounds of 30 leave 10, and (10 - 1) % 3 = 0 picks red.
    QTest::newRow("100: red") << 100 << 10 << 0 << red;
}

void StarsTest::groupsTakeTurns() {
    QFETCH(int, ticks);
    QFETCH(int, tick);
    QFETCH(int, firstLit);
    QFETCH(QColor, colour);
    Window w;
    w.starTicks(ticks);
    QCOMPARE(int(w.form.starBorder().tick()), tick);
    QCOMPARE(w.litStars(), group(firstLit));
    for (int i : w.litStars())
        QCOMPARE(w.form.controls().stars[i]->palette().color(QPalette::WindowText), colour);
}

void StarsTest::tickWrapsAfterThirty() {
    Window w;
    QList<int> seen;
    for (int n = 1; n <= 61; ++n) {
        w.starTicks(1);
        seen << w.form.starBorder().tick();
        QCOMPARE(w.litStars().size(), 10);
    }
    // seen[k] holds the counter after tick k + 1, so index 28 is tick 29. The second slice covers
    // ticks 59 to 61, the next wrap.
    QCOMPARE(seen.mid(28, 4), QList<int>({29, 30, 1, 2}));
    QCOMPARE(seen.mid(58, 3), QList<int>({29, 30, 1}));
}

void StarsTest::penWidthCaptionIsNeverTouched() {
    Window w;
    // Its name continues the numbering of the stars, which ends at 29, so a loop running one index
    // too far would reach it.
    auto *caption = w.form.findChild<QLabel *>("Label1(30)");
    const QPalette palette = caption->palette();
    // 35 ticks carry the counter past its wrap at 30.
    for (int n = 0; n < 35; ++n) {
        w.starTicks(1);
        // The window is not shown here, so isVisible would be false; isVisibleTo asks only whether
        // the caption itself has been hidden within the canvas.
        QVERIFY(caption->isVisibleTo(&w.form.canvas()));
    }
    QCOMPARE(caption->palette(), palette);
    QCOMPARE(caption->text(), QStringLiteral("画笔宽度（width）："));
}

void StarsTest::aTickRepaintsOnlyTheStarsConcerned() {
    Window w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.starTicks(1); // red lit
    // Lets the repaints of the first tick finish before the recorder listens, or they would count
    // towards the second.
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    w.form.canvas().installEventFilter(&recorder);
    w.starTicks(1); // red out, green in
    // Painting arrives through the event loop, so this polls. An empty region would also pass both
    // checks below without proving anything.
    QTRY_VERIFY(!recorder.painted.isEmpty());
    QRegion concerned;
    for (int i = 0; i < 30; ++i) {
        if (i % 3 != 2)
            concerned += w.form.controls().stars[i]->geometry();
    }
    QVERIFY((recorder.painted - concerned).isEmpty());
    QVERIFY(
        !recorder.painted.intersects(w.form.controls().stars[2]->geometry())); // yellow stays dark
}

// The stars blink without ever being shown or hidden (which would announce each blink to
// assistive technology), and the accessibility tree leaves them out.
void StarsTest::starsAreSilentDecoration() {
    Window w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    // Four ticks light red, green, yellow and red again, so each star is checked both lit and
    // dark.
    for (int n = 0; n < 4; ++n) {
        w.starTicks(1);
        for (Star *star : w.controls().stars)
            QVERIFY(star->isVisible());
    }
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(&w.form.canvas());
    for (int i = 0; i < surface->childCount(); ++i)
        QVERIFY(!qobject_cast<Star *>(surface->child(i)->object()));
    QCOMPARE(surface->indexOfChild(QAccessible::queryAccessibleInterface(w.controls().stars[0])),
             -1);
}

// A press where a dark star stands starts a stroke, as on a hidden star; a lit one takes it.
void StarsTest::aDarkStarLetsTheMouseThrough() {
    Window w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.starTicks(1); // red lit: star 0 lit, star 1 dark
    // geometry() is relative to the canvas, as childAt expects. childAt returns null where no
    // child takes the point.
    const auto receiver = [&](int index) {
        Star *star = w.controls().stars[index];
        return static_cast<QWidget *>(w.form.canvas().childAt(star->geometry().center()));
    };
    QCOMPARE(receiver(0), w.controls().stars[0]);
    QCOMPARE(receiver(1), nullptr); // no control there: the surface itself takes the press
}

QTEST_MAIN(StarsTest)
#include "test_stars.moc"
