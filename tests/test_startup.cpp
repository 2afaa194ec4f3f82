/*
 * Checks how the main window starts and ends, with a FakeRuntime in place of real message boxes,
 * beeps and program exit. Each test constructs the window on a runtime, calls load, which opens
 * the welcome box, and where needed startTimers and show. The runtime keeps what the window asked
 * of it in boxes, beeps, events and ended, and the tests read these back. The runtime is declared
 * before the window that refers to it, so it is destroyed after it.
 */
#include "clock/alarm.h"
#include "drawing/canvas.h"
#include "stars/star.h"
#include "stars/starborder.h"
#include "support/fakeruntime.h"
#include "widgets/shadedlabel.h"
#include "widgets/shadedlineedit.h"
#include "window/mainwindow.h"
#include "window/timer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace morvanta;
using testing::FakeRuntime;

namespace {

// What the user sees of the window after start-up, to compare two start-ups.
QStringList snapshot(const MainWindow &form) {
    // Flattening the state to strings lets one QCOMPARE check it all and report the index of the
    // first difference.
    QStringList state;
    for (int i = 0; i < 30; ++i) {
        state << QStringLiteral("star %1 %2 %3")
                     .arg(i)
                     .arg(form.controls().stars[i]->palette().color(QPalette::WindowText).name())
                     .arg(form.controls().stars[i]->isLit());
    }
    state << QStringLiteral("pen %1 %2")
                 .arg(form.canvas().penWidth())
                 .arg(form.canvas().foreColour().name());
    state << QStringLiteral("tick %1").arg(form.starBorder().tick());
    const WindowControls &c = form.controls();
    for (QLineEdit *box :
         std::initializer_list<QLineEdit *>{c.penWidthBox, c.penRedBox, c.penGreenBox, c.penBlueBox,
                                            c.timeBox, c.alarmHourBox, c.alarmMinuteBox})
        state << box->text();
    return state;
}

// Handles of the star, clock and colour timers, for checks that must hold for all three.
QList<Timer *> timers(const MainWindow &form) {
    return {form.controls().starTimer, form.controls().clockTimer, form.controls().colourTimer};
}

// Finds the button by object name and does not check the result, so the name must exist. The event
// goes to the widget itself; the alarm test uses this on a window that was never shown.
void click(MainWindow &form, const char *button) {
    QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void loadColoursTheStarsAndSetsThePen();
    void welcomeBox();
    void cancelLeadsToTheSameWindowAsOk();
    void endStopsEverything();
    void endWithTheAlarmArmedShowsNoReminder();
    void closingTheWindowEnds();
};

void StartUpTest::loadColoursTheStarsAndSetsThePen() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    // A counter other than 0 beforehand makes the check after load prove that load resets it.
    form.starBorder().setTick(7);
    form.load();
    QCOMPARE(form.starBorder().tick(), 0);
    const QColor groupColour[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0)};
    for (int i = 0; i < 30; ++i) {
        // Star 4, for example, has 4 % 3 = 1 and must be green.
        QCOMPARE(form.controls().stars[i]->palette().color(QPalette::WindowText),
                 groupColour[i % 3]);
        QVERIFY(form.controls().stars[i]->isLit());
    }
    QCOMPARE(form.canvas().penWidth(), std::int16_t(10));
    QCOMPARE(form.canvas().foreColour(), QColor(0, 255, 255));
    // The pen-width caption belongs to no star group.
    QCOMPARE(form.findChild<QLabel *>("Label1(30)")->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
}

void StartUpTest::welcomeBox() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    // Starts as true so that the test fails if the box never opens and the callback never runs.
    bool windowShownDuringBox = true;
    // Runs while load is still waiting in the box, the one moment at which the window's visibility
    // can be observed from inside load.
    runtime.whileBoxOpen = [&](const FakeRuntime::Box &) {
        windowShownDuringBox = form.isVisible();
    };
    form.load();
    QCOMPARE(runtime.boxes.size(), 1);
    QCOMPARE(runtime.boxes[0].style, BoxStyle::OkCancel);
    QCOMPARE(runtime.boxes[0].title, QStringLiteral("欢迎您使用Quenlor Velmadri 2004"));
    QVERIFY(runtime.boxes[0].prompt.contains("Quenlor"));
    QVERIFY(!windowShownDuringBox);
    QCOMPARE(runtime.beeps, 0);
}

void StartUpTest::cancelLeadsToTheSameWindowAsOk() {
    FakeRuntime okRuntime, cancelRuntime;
    // Must be set before load, because the box takes its answer during that call.
    cancelRuntime.answers = {BoxAnswer::Cancel};
    MainWindow ok(okRuntime), cancelled(cancelRuntime);
    ok.load();
    cancelled.load();
    QCOMPARE(snapshot(cancelled), snapshot(ok));
    // Cancel only closes the box: neither the window nor the runtime may count as ended.
    QVERIFY(!cancelled.hasEnded());
    QVERIFY(!cancelRuntime.ended);
}

void StartUpTest::endStopsEverything() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    form.load();
    form.startTimers();
    form.show();
    // Proves that the clock handler works before the end; otherwise the empty time box further
    // down would say nothing.
    form.controls().clockTimer->tickNow();
    QVERIFY(!form.controls().timeBox->text().isEmpty());

    click(form, "Command4");
    QVERIFY(runtime.ended);
    QVERIFY(form.hasEnded());
    for (Timer *timer : timers(form))
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));

    // A tick that was already on its way finds no handler.
    form.controls().timeBox->clear();
    // Kept for comparison, since the star handler would move the counter on.
    const std::int16_t tick = form.starBorder().tick();
    // tickNow delivers a tick although the timers are stopped, so this tests the handlers and not
    // just the timers.
    for (Timer *timer : timers(form))
        timer->tickNow();
    QVERIFY(form.controls().timeBox->text().isEmpty());
    QCOMPARE(form.starBorder().tick(), tick);
    // The date label still shows its design caption, as no colour tick came before the end and the
    // one just sent had no effect.
    QCOMPARE(form.findChild<QLabel *>("Label7")->text(), QStringLiteral("Label7"));
    // Ending is final: a later startTimers must not bring the timers back.
    form.startTimers();
    for (Timer *timer : timers(form))
        QVERIFY(!timer->isActive());
    // Comparing the whole list fixes the order, and also that the end is requested just once.
    QCOMPARE(runtime.events, QStringList({"box:欢迎您使用Quenlor Velmadri 2004",
                                          "closed:欢迎您使用Quenlor Velmadri 2004", "end"}));

    // Nor does a stroke: the drawing stays as it was.
    const QImage drawing = form.canvas().drawing();
    // One complete stroke, from press to release, 30 pixels to the right and 10 down.
    QTest::mousePress(&form.canvas(), Qt::LeftButton, {}, QPoint(200, 250));
    QTest::mouseMove(&form.canvas(), QPoint(230, 260));
    QTest::mouseRelease(&form.canvas(), Qt::LeftButton, {}, QPoint(230, 260));
    QCOMPARE(form.canvas().drawing(), drawing);
}

void StartUpTest::endWithTheAlarmArmedShowsNoReminder() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    form.load();
    // Drops the welcome box, so that an entry found later could only be a reminder.
    runtime.boxes.clear();
    // This time lies inside the alarm's minute, 07:30, so the clock tick below comes when the
    // armed alarm is due.
    runtime.setTime("07:30:10");
    form.controls().alarmHourBox->setText("7");
    form.controls().alarmMinuteBox->setText("30");
    // Command2 arms the alarm and Command4 ends the program. The order matters: the alarm has to
    // be armed at the moment of ending.
    click(form, "Command2");
    click(form, "Command4");
    form.controls().clockTimer->tickNow();
    QVERIFY(runtime.boxes.isEmpty());
    QCOMPARE(runtime.beeps, 0);
}

void StartUpTest::closingTheWindowEnds() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    form.load();
    form.startTimers();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // close() returns true only if the window accepts the close event.
    QVERIFY(form.close());
    QVERIFY(runtime.ended);
    for (Timer *timer : timers(form))
        QVERIFY(!timer->isActive());
    // Closing may pass through more than one path to the end, yet the runtime must hear of it
    // once.
    QCOMPARE(runtime.events.count("end"), 1);
}

QTEST_MAIN(StartUpTest)
#include "test_startup.moc"
