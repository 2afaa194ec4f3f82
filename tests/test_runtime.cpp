/*
 * Checks the Qt side of the runtime with real widgets, timers and clocks: how message boxes are
 * built, owned, answered and sized, how Timer ticks through nested event loops, how colours and
 * texts are set on controls, and when the sound library is loaded. A call to QtRuntime::messageBox
 * blocks until the box is answered, so those tests queue their checks and the answering click with
 * single-shot timers that run inside the box's own loop. Other box tests take a box straight from
 * makeMessageBox, drive it by clicks or key events and read the result with answerFor. The timing
 * tests poll with time limits and tolerances.
 */
#include "app/application.h"
#include "runtime/messagebox.h"
#include "runtime/qtruntime.h"
#include "support/eventcounter.h"
#include "support/keys.h"
#include "support/titleroom.h"
#include "widgets/controls.h"
#include "window/timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <dlfcn.h>

using namespace morvanta;

// Qt Test runs the slots in the order declared here, in one process with one QApplication, so what
// a test leaves behind in the process is there for the next.
class RuntimeTest : public QObject {
    Q_OBJECT
private slots:
    void boxStyles_data();
    void boxStyles();
    void boxAnswers();
    void aBoxOnItsOwnShownAfreshWaitsForItsAnswer();
    void aHeldKeyAnswersOneBox_data();
    void aHeldKeyAnswersOneBox();
    void anotherKeyAtTheSameMillisecondAnswers();
    void boxOwnerFollowsTheStyle_data();
    void boxOwnerFollowsTheStyle();
    void qtTextsFollowTheLocale();
    void timerGranularity_data();
    void timerGranularity();
    void timerDeliversTicks();
    void aBoxOpenInATickDoesNotStopItsTimer();
    void stoppingInsideANestedLoopStopsTheTicks();
    void boxesAreWideEnoughForTheirTitles_data();
    void boxesAreWideEnoughForTheirTitles();
    void settingTheShownValueChangesNothing();
    void backColourOfLabelsAndTextBoxes();
    void realClockReadsOneInstant();
    void steadyClockCountsMilliseconds();
    void soundLibraryLoadsAtTheFirstBell();
};

void RuntimeTest::boxStyles_data() {
    QTest::addColumn<BoxStyles>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::newRow("OK and Cancel, no icon")
        << BoxStyles(BoxStyle::OkCancel) << int(QMessageBox::NoIcon)
        << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("OK with the warning icon")
        << BoxStyles(BoxStyle::Warning) << int(QMessageBox::Warning) << int(QMessageBox::Ok);
    // Standing on its own changes where a box stands, not what it is.
    QTest::newRow("OK and Cancel, on its own")
        << (BoxStyle::OkCancel | BoxStyle::OnItsOwn) << int(QMessageBox::NoIcon)
        << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("warning, on its own") << (BoxStyle::Warning | BoxStyle::OnItsOwn)
                                         << int(QMessageBox::Warning) << int(QMessageBox::Ok);
}

void RuntimeTest::boxStyles() {
    QFETCH(BoxStyles, style);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    // Declared before the box so that it is destroyed after it: the other way round, the window
    // would delete its child box and the smart pointer would delete it again.
    QWidget window;
    const auto box = makeMessageBox(QStringLiteral("您预订的时间到拉！"), style,
                                    QStringLiteral("标题"), &window);
    QCOMPARE(box->windowTitle(), QStringLiteral("标题"));
    QCOMPARE(box->text(), QStringLiteral("您预订的时间到拉！"));
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(int(box->standardButtons()), buttons);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
    // This holds for the rows with OnItsOwn too: makeMessageBox keeps the parent it is given, and
    // the choice of owner shows in QtRuntime::messageBox, tested in boxOwnerFollowsTheStyle.
    QCOMPARE(box->parentWidget(), &window);
}

void RuntimeTest::boxOwnerFollowsTheStyle_data() {
    QTest::addColumn<BoxStyles>("style");
    QTest::addColumn<bool>("onTheWindow");
    QTest::newRow("a box of the window") << BoxStyles(BoxStyle::OkCancel) << true;
    // Minimising the window takes the boxes it owns out of sight with it.
    QTest::newRow("system modal: nobody's, on top")
        << (BoxStyle::OkCancel | BoxStyle::OnItsOwn) << false;
}

void RuntimeTest::boxOwnerFollowsTheStyle() {
    QFETCH(BoxStyles, style);
    QFETCH(bool, onTheWindow);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtRuntime runtime;
    // The runtime has to know the window before the box is asked for, or there would be no owner
    // to compare with.
    runtime.setWindow(&window);
    QWidget *owner = &window;
    bool onTop = false;
    QStringList buttons;
    // Queued before the blocking call below, this runs once the box's nested loop is turning. It
    // copies what the test needs into locals and then clicks Cancel, which lets messageBox return.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        owner = box->parentWidget();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        box->button(QMessageBox::Cancel)->click();
    });
    QCOMPARE(runtime.messageBox("您预订的时间到拉！", style, "标题"), BoxAnswer::Cancel);
    QCOMPARE(owner == &window, onTheWindow);
    // The two go together: a box owned by the window does not stay on top, and a box without that
    // owner does.
    QCOMPARE(onTop, !onTheWindow);
    // The list is still empty if the lambda never got as far as the box, so this also guards the
    // first row, where owner and onTop start out with the expected values.
    QCOMPARE(buttons.size(), 2);
}

// A box that must not be missed may be hidden and shown again to bring it forward (by the
// desktop's notification, on Wayland): it is still waiting for its answer, and modal.
void RuntimeTest::aBoxOnItsOwnShownAfreshWaitsForItsAnswer() {
    QtRuntime runtime;
    bool answeredEarly = false, stillModal = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // Hiding a QDialog normally ends its exec(), so a plain box would return here without an
        // answer.
        box->hide();
        box->show();
        // The box is captured by value because the pointer is a local of the outer lambda, which
        // has returned by the time this runs. The flag belongs to the test function, which is
        // still waiting in messageBox, so a reference to it holds.
        QTimer::singleShot(50, [&, box] {
            stillModal = QApplication::activeModalWidget() == box && box->isVisible();
            box->button(QMessageBox::Cancel)->click();
        });
    });
    // Falls between the showing afresh at about 0 ms and the click some 50 ms later, when a modal
    // box must still be up. If messageBox had returned before that, no loop would run this timer,
    // but stillModal would then stay false and fail the test.
    QTimer::singleShot(30, [&] { answeredEarly = !QApplication::activeModalWidget(); });
    QCOMPARE(
        runtime.messageBox("您预订的时间到拉！", BoxStyle::OkCancel | BoxStyle::OnItsOwn, "提示"),
        BoxAnswer::Cancel);
    QVERIFY(!answeredEarly);
    QVERIFY(stillModal);
}

void RuntimeTest::boxAnswers() {
    const auto box = makeMessageBox("", BoxStyle::OkCancel, "", nullptr);
    // The box is not shown and no event loop runs: click() is enough for the box to note the
    // button. The second click replaces the first, so answerFor reports the latest one.
    box->button(QMessageBox::Cancel)->click();
    QCOMPARE(answerFor(*box), BoxAnswer::Cancel);
    box->button(QMessageBox::Ok)->click();
    QCOMPARE(answerFor(*box), BoxAnswer::Ok);
}

void RuntimeTest::aHeldKeyAnswersOneBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<BoxAnswer>("answer");
    QTest::addColumn<QString>("repeats");
    // Four keys are crossed with each way of sending repeats, and the way is added to the row's
    // name to keep the rows apart.
    for (const char *repeats : testing::kRepeatKinds) {
        const auto row = [&](const char *key) -> QTestData & {
            return QTest::addRow("%s, %s", key, repeats);
        };
        row("Return") << int(Qt::Key_Return) << BoxAnswer::Ok << repeats;
        row("keypad Enter") << int(Qt::Key_Enter) << BoxAnswer::Ok << repeats;
        row("Escape") << int(Qt::Key_Escape) << BoxAnswer::Cancel << repeats;
        // Space presses whichever button has the focus, so this row relies on OK having it when
        // the box opens.
        row("Space on the focused OK") << int(Qt::Key_Space) << BoxAnswer::Ok << repeats;
    }
}

// A key held down repeats about 25 times a second; a box opened while it is down (the alarm's
// next reminder) must not take those repeats for presses, however the window system sends them.
void RuntimeTest::aHeldKeyAnswersOneBox() {
    QFETCH(int, key);
    QFETCH(BoxAnswer, answer);
    QFETCH(QString, repeats);
    const auto box = makeMessageBox("您预订的时间到拉！", BoxStyle::OkCancel, "标题", nullptr);
    box->show();
    // The key events go to the focus widget, which is the box's own only once the box is the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused && box->isAncestorOf(focused));
    // The box sees repeats with no first press of its own, as it would if the key had gone down
    // before it opened.
    testing::sendRepeats(focused, key, repeats, 1000, 1200);
    // Lets anything the repeats have queued take effect first; otherwise a box about to close
    // would still count as visible.
    QApplication::processEvents();
    QVERIFY2(box->isVisible(), "a repeat answered the box");
    QVERIFY(!box->clickedButton());
    // The release at 1240 ends the hold, one 40 ms repeat period after 1200. The press at 1500 is
    // then a new one and must answer. Its release at 1580 is needed as well, because a button
    // takes Space when the key is let go.
    testing::sendKey(focused, QEvent::KeyRelease, key, false, 1240);
    testing::sendKey(focused, QEvent::KeyPress, key, false, 1500);
    testing::sendKey(focused, QEvent::KeyRelease, key, false, 1580);
    QTRY_VERIFY(!box->isVisible());
    QCOMPARE(answerFor(*box), answer);
}

// Two keys at one millisecond are two presses: Return let go and Escape pressed at once is no
// repeat, and Escape answers.
void RuntimeTest::anotherKeyAtTheSameMillisecondAnswers() {
    const auto box = makeMessageBox("您预订的时间到拉！", BoxStyle::OkCancel, "标题", nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    QWidget *focused = QApplication::focusWidget();
    // Both events carry the time 2000 and differ in key and type, so a test for repeats that went
    // by the time alone would swallow Escape and leave the box open.
    testing::sendKey(focused, QEvent::KeyRelease, Qt::Key_Return, false, 2000);
    testing::sendKey(focused, QEvent::KeyPress, Qt::Key_Escape, false, 2000);
    QTRY_VERIFY(!box->isVisible());
    QCOMPARE(answerFor(*box), BoxAnswer::Cancel);
}

void RuntimeTest::qtTextsFollowTheLocale() {
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // The locale is given outright, so the result does not hang on the machine's own language. The
    // texts are not taken out again here, and the tests that follow run with them.
    QVERIFY(installQtTranslations(*app, QLocale(QLocale::Chinese, QLocale::China)));
    // QPlatformTheme is the context in which Qt looks up the captions of its standard buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
}

void RuntimeTest::timerGranularity_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("interval");
    // The requested 1 ms is kept as the design interval, while the timer really runs at
    // kTimerGranularityMs; a request of 400 ms is used as it is.
    QTest::newRow("1 ms runs at the granularity") << 1 << kTimerGranularityMs;
    QTest::newRow("granularity itself") << kTimerGranularityMs << kTimerGranularityMs;
    QTest::newRow("400 ms honoured") << 400 << 400;
}

void RuntimeTest::timerGranularity() {
    QFETCH(int, design);
    QFETCH(int, interval);
    Timer timer(design, nullptr);
    QCOMPARE(timer.designInterval(), design);
    QCOMPARE(timer.interval(), interval);
    // Building a timer does not start it; the tests below call start() themselves.
    QVERIFY(!timer.isActive());
}

void RuntimeTest::timerDeliversTicks() {
    Timer timer(1, nullptr);
    QSignalSpy ticks(&timer, &Timer::ticked);
    timer.start();
    // Waiting for three ticks shows that the timer repeats and is not a single shot.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 5000);
    timer.stop();
    QVERIFY(!timer.isActive());
}

// A modal box runs a nested event loop inside the tick handler; the clock must keep ticking
// behind it (and the handler sees those ticks nested).
void RuntimeTest::aBoxOpenInATickDoesNotStopItsTimer() {
    Timer timer(1, nullptr);
    int ticks = 0, nestedTicks = 0;
    bool boxOpen = false;
    connect(&timer, &Timer::ticked, [&] {
        ++ticks;
        // Ticks that arrive while the first handler is still inside box.exec() come in here. They
        // are counted and return at once, so no second loop is opened inside the first.
        if (boxOpen) {
            ++nestedTicks;
            return;
        }
        // The first tick alone opens the loop; ticks after it has closed have nothing to do.
        if (ticks > 1)
            return;
        QEventLoop box;
        QTimer deadline;
        connect(&deadline, &QTimer::timeout, &box, &QEventLoop::quit);
        // If the nested ticks failed to come, this would end the loop after 5 seconds and the
        // count below would fail, instead of the test hanging. The outer wait of 10 seconds leaves
        // room for it.
        deadline.start(5000);
        // Connected after the counting handler, so it runs second on a nested tick and sees the
        // new count: tick 1 opens the loop, ticks 2, 3 and 4 raise nestedTicks to 3, and the loop
        // quits. With the loop as context object, the connection goes when the loop is destroyed.
        connect(&timer, &Timer::ticked, &box, [&] {
            if (nestedTicks >= 3)
                box.quit();
        });
        boxOpen = true;
        box.exec();
        boxOpen = false;
    });
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 1 && !boxOpen, 10000);
    QVERIFY2(nestedTicks >= 3, qPrintable(QString::number(nestedTicks)));
    timer.stop();
}

// Ending the program from inside a box stops the ticks that were coming behind it.
void RuntimeTest::stoppingInsideANestedLoopStopsTheTicks() {
    Timer timer(1, nullptr);
    int ticks = 0, ticksAfterStop = 0;
    bool stopped = false, boxClosed = false;
    connect(&timer, &Timer::ticked, [&] {
        ++ticks;
        // Counted ahead of the early return below, since a stray tick after the stop would have
        // ticks above 1 and leave there unseen.
        if (stopped)
            ++ticksAfterStop;
        if (ticks > 1)
            return;
        QEventLoop box;
        // The stop comes after 5 timer periods and the loop ends after 20, which leaves about 15
        // periods in which a tick could still arrive.
        QTimer::singleShot(5 * kTimerGranularityMs, &box, [&] {
            timer.stop();
            stopped = true;
        });
        // The box stays open a while after the stop: time for stray ticks to show.
        QTimer::singleShot(20 * kTimerGranularityMs, &box, &QEventLoop::quit);
        box.exec();
        boxClosed = true;
    });
    timer.start();
    // boxClosed is set after exec() returns, so the whole quiet stretch has passed before the
    // count is compared.
    QTRY_VERIFY_WITH_TIMEOUT(boxClosed, 5000);
    QVERIFY(stopped && !timer.isActive());
    QCOMPARE(ticksAfterStop, 0);
}

void RuntimeTest::boxesAreWideEnoughForTheirTitles_data() {
    QTest::addColumn<BoxStyles>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    // Here the title is much longer than the text, so a box sized by its text alone would be too
    // narrow.
    QTest::newRow("reminder") << BoxStyles(BoxStyle::OkCancel) << "Quenlor Velmadri 2004向您提示"
                              << "您预订的时间到拉！";
    QTest::newRow("welcome") << BoxStyles(BoxStyle::OkCancel) << "欢迎您使用Quenlor Velmadri 2004"
                             << "欢迎";
    QTest::newRow("short title, short text") << BoxStyles(BoxStyle::Warning) << "电话"
                                             << "0000-62148830";
    QTest::newRow("website name") << BoxStyles(BoxStyle::Warning) << "Quenlor 软件小站"
                                  << "https://quenlor.example.com/";
}

// Window managers cut a title that does not fit the frame; the box makes room for it whole.
void RuntimeTest::boxesAreWideEnoughForTheirTitles() {
    QFETCH(BoxStyles, style);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    const auto box = makeMessageBox(prompt, style, title, nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // The room is worked out from the title alone, and a box of exactly that width passes.
    const int room = testing::titleBarRoom(title);
    QVERIFY2(box->width() >= room,
             qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(room)));
}

void RuntimeTest::settingTheShownValueChangesNothing() {
    QLabel label(QStringLiteral("Label7"));
    testing::EventCounter paletteChanges(QEvent::PaletteChange);
    // Installed before the first colour is set, so that no palette change is missed.
    label.installEventFilter(&paletteChanges);
    setBackColour(&label, QColor(10, 255, 255));
    setBackColour(&label, QColor(10, 255, 255));
    setForeColour(&label, QColor(0, 0, 255));
    setForeColour(&label, QColor(0, 0, 255));
    // Four calls, two changes: one for the first back colour and one for the first fore colour.
    // The repeated values must not send a palette change.
    QCOMPARE(paletteChanges.count, 2);

    QLineEdit box;
    setText(&box, QStringLiteral("07:30:00"));
    // QLineEdit::setText moves the cursor to the end, which is 8 for this text, so a cursor still
    // at 2 shows that the second call left the box alone.
    box.setCursorPosition(2);
    setText(&box, QStringLiteral("07:30:00"));
    QCOMPARE(box.cursorPosition(), 2); // not set again, so the cursor stays put
}

void RuntimeTest::backColourOfLabelsAndTextBoxes() {
    QLabel label;
    setBackColour(&label, QColor(10, 255, 100));
    // A QLabel paints its Window colour only when it fills its background, so setting the colour
    // has to switch that on too.
    QVERIFY(label.autoFillBackground());
    QCOMPARE(label.palette().color(QPalette::Window), QColor(10, 255, 100));
    QLineEdit box;
    setBackColour(&box, QColor(10, 155, 50));
    // A line edit paints its field with Base and its characters with Text, so the same two
    // functions must choose other palette roles here than for a label's background.
    QCOMPARE(box.palette().color(QPalette::Base), QColor(10, 155, 50));
    setForeColour(&box, QColor(255, 0, 0));
    QCOMPARE(box.palette().color(QPalette::Text), QColor(255, 0, 0));
}

// One reading holds the date and the time of the same instant, to the millisecond, and the wait
// for the next minute is counted from it.
void RuntimeTest::realClockReadsOneInstant() {
    QtRuntime runtime;
    // The system clock is read before and after, so the runtime's reading must lie between the
    // two, whatever time the calls take.
    const QDateTime before = QDateTime::currentDateTime();
    const ClockReading reading = runtime.readClock();
    const int toNextMinute = runtime.msecsToNextMinute();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime read(reading.date, reading.time);
    QVERIFY2(before <= read && read <= after, qPrintable(read.toString(Qt::ISODateWithMs)));
    // Now plus the wait lands on the start of a minute.
    const QTime landing = before.addMSecs(toNextMinute).time();
    // The wait is counted from a moment slightly later than before, so the landing may fall just
    // short of the minute. If the wait was read 3 ms after it, the landing is at second 59.997,
    // giving 59997.
    const int pastItsMinute = landing.second() * 1000 + landing.msec();
    // Allows for the time the calls took plus 20 ms. With 3 ms between the readings the slack is
    // 23, and both 0 to 23 and 59977 upwards pass.
    const int slack = int(before.msecsTo(after)) + 20;
    QVERIFY2(pastItsMinute <= slack || pastItsMinute >= 60000 - slack,
             qPrintable(landing.toString("HH:mm:ss.zzz")));
    // Eight characters, as in 07:30:00: hours and minutes below ten need their leading zero.
    QCOMPARE(runtime.timeText().size(), 8);
    QCOMPARE(reading.utcOffsetSecs, before.offsetFromUtc());
}

// The steady clock counts what a stopwatch counts, in milliseconds.
void RuntimeTest::steadyClockCountsMilliseconds() {
    QtRuntime runtime;
    QElapsedTimer stopwatch;
    stopwatch.start();
    // Read after the stopwatch starts, and read again before the stopwatch is, so the counted span
    // lies inside the measured one; the 20 ms either way absorbs rounding and delays between the
    // calls.
    const qint64 start = runtime.steadyMsecs();
    QTRY_VERIFY(stopwatch.elapsed() >= 300);
    const qint64 counted = runtime.steadyMsecs() - start;
    const qint64 measured = stopwatch.elapsed();
    QVERIFY2(counted >= measured - 20 && counted <= measured + 20,
             qPrintable(QStringLiteral("%1 ms counted in %2 ms").arg(counted).arg(measured)));
}

// A run that never rings keeps the sound library and its decoders out of memory.
void RuntimeTest::soundLibraryLoadsAtTheFirstBell() {
    const auto loaded = [] {
        // With RTLD_NOLOAD, dlopen loads nothing and gives a handle only if the library is already
        // in the process. That handle adds a reference, which dlclose gives back so that asking
        // does not keep the library loaded.
        void *library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (library)
            dlclose(library);
        return library != nullptr;
    };
    // This needs the tests before it in the same process not to have loaded the library, so a test
    // that rings belongs after this one.
    QVERIFY(!loaded());
    QtRuntime runtime;
    // Asked again after construction, to show that creating the runtime does not load the library
    // and that beep() does.
    QVERIFY(!loaded());
    runtime.beep();
    QVERIFY(loaded());
}

QTEST_MAIN(RuntimeTest)
#include "test_runtime.moc"
