#include "desktop.h"
#include "runtime/text.h"
#include "shiftedclock.h"
#include "support/titleroom.h"
#include "xdriver.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimeZone>
#include <algorithm>
#include <signal.h>

using namespace morvanta;
using namespace morvanta::e2e;

namespace {

// The program on a shifted clock, past its welcome box, enlarged, its alarm set: by default at
// 07:29, for 07:30.
struct ArmedProgram {
    ShiftedClock clock;
    Program program{clock.environment()};
    QString hour = QStringLiteral("7"), minute = QStringLiteral("30");
    WId window = 0;
    QRect timeBox;

    ArmedProgram() = default;
    // Started at `start`, on the wall clock of a time zone, for hour:minute.
    ArmedProgram(const QDateTime &start, const QString &zone, const QString &hour,
                 const QString &minute)
        : clock(start), program(clock.environment() << "TZ=" + zone), hour(hour), minute(minute) {}

    bool start() {
        window = program.passWelcome();
        if (!window)
            return false;
        program.enlarge();
        timeBox = program.onSurface(toPixels(layout::row(&WindowControls::timeBox).rect))
                      .adjusted(4, 4, -4, -4);
        // The enlarged window has painted the time box, text and all.
        QDeadlineTimer painted(kDeadlineMs);
        while (inkIn(timeShown()) < kInkOfATime && !painted.hasExpired())
            QTest::qWait(50);
        if (inkIn(timeShown()) < kInkOfATime)
            return false;
        program.replaceText(kHourBox, hour);
        program.replaceText(kMinuteBox, minute);
        clickAt(window, program.onSurface(kSetButton));
        return true;
    }
    // Closes a reminder with a key, waits for it to go, then watches a while (as the program's
    // clock counts it): empty when it went and no other came, else what happened.
    QString closeAndWatch(WId reminder, const QString &key, int watchMs = 1500) const {
        pressKey(reminder, key);
        QDeadlineTimer gone(kDeadlineMs);
        while (!visibleWindows(kReminderTitle).isEmpty()) {
            if (gone.hasExpired())
                return QStringLiteral("the reminder stayed after ") + key;
            QTest::qWait(50);
        }
        return noReminderUntil(clock.now().addMSecs(watchMs))
                   ? QString()
                   : QStringLiteral("a reminder came after ") + key;
    }
    // Minimises the window as its title bar's button does; true once it is out of sight.
    bool minimise() const {
        xdotool({"windowminimize", "--sync", QString::number(window)});
        QDeadlineTimer gone(kDeadlineMs);
        while (!visibleWindows(kWindowTitle).isEmpty()) {
            if (gone.hasExpired())
                return false;
            QTest::qWait(50);
        }
        return true;
    }
    // Closes the window as its close button does; true when the program ended with status 0.
    bool closeWindow() {
        pressKey(window, QStringLiteral("alt+F4"));
        return program.endedCleanly();
    }
    // True when no reminder shows until the program's clock reaches `until`.
    bool noReminderUntil(QTime until) const {
        while (clock.now() < until) {
            if (!visibleWindows(kReminderTitle).isEmpty())
                return false;
            QTest::qWait(50);
        }
        return true;
    }
    // Moves the clock to `time` today (or to an instant) and waits until the time box shows it
    // has moved.
    bool moveClockAndWatch(QTime time) {
        return moveClockAndWatch(QDateTime(QDate::currentDate(), time));
    }
    bool moveClockAndWatch(const QDateTime &instant) {
        const QImage before = timeShown();
        clock.shiftToInstant(instant);
        QDeadlineTimer shown(kDeadlineMs);
        while (differingPixels(timeShown(), before) <= 40 && !shown.hasExpired())
            QTest::qWait(20);
        return !shown.hasExpired();
    }
    // Stops the program as a laptop's sleep does (SIGSTOP), moves the clock to `wakeAt`, lets the
    // program continue and waits for a reminder: the reminder, or 0; `delay`, how long it took.
    WId sleepAndWake(const QDateTime &wakeAt, qint64 &delay) {
        const auto pid = pid_t(program.process().processId());
        if (kill(pid, SIGSTOP) != 0)
            return 0;
        clock.shiftToInstant(wakeAt);
        QElapsedTimer sinceContinued;
        if (kill(pid, SIGCONT) != 0)
            return 0;
        sinceContinued.start();
        const WId reminder = waitForWindow(kReminderTitle, 15000);
        delay = sinceContinued.elapsed();
        return reminder;
    }
    // Qt takes its window for active at once when the keyboard comes to it, but for inactive
    // only once the keyboard, gone elsewhere, has not come to another window of its own for
    // 100 ms of the program's running. True once the window has painted a frame, and then frames
    // until one came a margin over that later: the program ran past it, and knows where the
    // keyboard is.
    bool noticedWhereTheKeyboardIs() const {
        constexpr qint64 kQtFocusOutDelayMs = 100, kMarginMs = 50;
        if (!paintsAFrame())
            return false;
        QElapsedTimer sinceFirstFrame;
        sinceFirstFrame.start();
        while (sinceFirstFrame.elapsed() < kQtFocusOutDelayMs + kMarginMs) {
            if (!paintsAFrame())
                return false;
        }
        return true;
    }
    // True once the time box has changed colour: the window painted a frame.
    bool paintsAFrame() const {
        return morvanta::e2e::paintsAFrame(window, timeBox.topLeft() + QPoint(2, 2));
    }
    // The text the time box shows, whatever its colour.
    QImage timeShown() const { return textMask(grab(window), timeBox); }
    // The pixels of text in a mask, and the fewest a time such as 07:29:03 has.
    static int inkIn(const QImage &mask) {
        QImage blank(mask.size(), QImage::Format_Mono);
        blank.fill(0);
        return differingPixels(mask, blank);
    }
    static constexpr int kInkOfATime = 100;
};

// The window's state as the window manager sets it ("Normal", "Iconic"), read with xprop.
QString wmState(WId window) {
    const QString said = QString::fromUtf8(
        run(QStringLiteral("xprop"), {"-id", QString::number(window), "WM_STATE"}));
    const QRegularExpressionMatch state =
        QRegularExpression(QStringLiteral("window state: (\\w+)")).match(said);
    return state.hasMatch() ? state.captured(1) : QStringLiteral("unset");
}

// Empty when the program, its window minimised, spends no more than it does at rest in any second
// of a few; else what it spent, and where its window was. Animating, the window costs a few per
// cent of a core; at rest a few hundredths (docs/performance.md).
QString busyWhileMinimised(ArmedProgram &armed) {
    constexpr double kMostAtRest = 1.0; // % of a core
    constexpr int kSeconds = 3;
    const qint64 pid = armed.program.process().processId();
    double most = 0;
    for (int second = 1; second <= kSeconds; ++second) {
        const qint64 before = cpuNanoseconds(pid);
        QElapsedTimer stretch;
        stretch.start();
        QTest::qWait(1000); // the stretch measured, not a wait for something
        const double percent =
            100.0 * double(cpuNanoseconds(pid) - before) / double(stretch.nsecsElapsed());
        if (percent > kMostAtRest) {
            return QStringLiteral("second %1: %2 % of a core, the window %3 (WM_STATE %4)")
                .arg(second)
                .arg(percent, 0, 'f', 2)
                .arg(visibleWindows(kWindowTitle).isEmpty() ? "minimised" : "back in sight",
                     wmState(armed.window));
        }
        most = std::max(most, percent);
    }
    qInfo("at most %.2f %% of a core in a second, minimised", most);
    return {};
}

} // namespace

class AlarmInRealWindow : public QObject {
    Q_OBJECT
private slots:
    void reminderComesAtTheArmedMinuteAndNotBefore();
    void minimisedTheAlarmStillRings();
    void reminderStaysInSightWhenTheWindowIsMinimised();
    void minimisedAtOnceAfterArmingTheDisplayRests_data();
    void minimisedAtOnceAfterArmingTheDisplayRests();
    void aClickHandledAfterTheMinimise_data();
    void aClickHandledAfterTheMinimise();
    void programStoppedOverTheMinuteRingsWhenItContinues();
    void asleepOverTheNightSummerTimeStarts_data();
    void asleepOverTheNightSummerTimeStarts();
    void clockSetForwardOverTheMinuteRings();
    void aHeldKeyClosesOneReminder();
    void summerTimeRingsTheMinuteTheClockLeapsOver();
};

void AlarmInRealWindow::reminderComesAtTheArmedMinuteAndNotBefore() {
    ArmedProgram armed;
    QVERIFY(armed.start());

    armed.clock.shiftTo(QTime(7, 29, 57));
    QVERIFY2(armed.noReminderUntil(QTime(7, 29, 59, 800)),
             qPrintable("a reminder came early, at " + armed.clock.now().toString()));
    const WId reminder = waitForWindow(kReminderTitle, 15000);
    const QTime shownAt = armed.clock.now();
    QVERIFY2(reminder, "no reminder in the armed minute");
    QVERIFY2(shownAt >= QTime(7, 30, 0), qPrintable(shownAt.toString("HH:mm:ss.zzz")));
    QVERIFY(shownAt < QTime(7, 31, 0));
    // The box is wide enough for its title.
    QVERIFY(geometry(reminder).width() >= testing::titleBarRoom(maker::reminderTitle()));

    // Closing it with OK during the armed minute brings the next one.
    pressKey(reminder, "Return");
    QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(kReminderTitle).isEmpty() &&
                                 visibleWindows(kReminderTitle).first() != reminder,
                             kDeadlineMs);

    // Behind the open reminder the time box keeps running: moved on to 08:45, it shows it.
    const QImage before = armed.timeShown();
    armed.clock.shiftTo(QTime(8, 45, 5));
    QTRY_VERIFY_WITH_TIMEOUT(differingPixels(armed.timeShown(), before) > 40, kDeadlineMs);
    QCOMPARE(visibleWindows(kReminderTitle).size(), 1);

    // Once the minute is over, closing the last one brings no more.
    QString failed = armed.closeAndWatch(visibleWindows(kReminderTitle).first(), "Return", 1000);
    QVERIFY2(failed.isEmpty(), qPrintable(failed + ", the minute over"));

    // Escape in a reminder quiets the rest of its minute, and the window can be closed.
    armed.program.replaceText(kMinuteBox, "47");
    armed.program.replaceText(kHourBox, "8");
    clickAt(armed.window, armed.program.onSurface(kSetButton));
    armed.clock.shiftTo(QTime(8, 47, 1));
    const WId nagging = waitForWindow(kReminderTitle, 15000);
    QVERIFY2(nagging, "no reminder at 08:47");
    failed = armed.closeAndWatch(nagging, "Escape");
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(armed.clock.now() < QTime(8, 48, 0));
    QVERIFY(armed.closeWindow());
}

// Out of sight the window's display rests, but the alarm is watched: its reminder comes, where the
// user can see it, and the window shows the current time the moment it is back.
void AlarmInRealWindow::minimisedTheAlarmStillRings() {
    ArmedProgram armed;
    QVERIFY(armed.start());
    const QImage shownBefore = armed.timeShown();

    QVERIFY(armed.minimise());
    armed.clock.shiftTo(QTime(7, 29, 58));
    const WId reminder = waitForWindow(kReminderTitle, 15000);
    QVERIFY2(reminder, "no reminder while the armed.window was minimised");
    QVERIFY2(armed.clock.now() >= QTime(7, 30, 0),
             qPrintable(armed.clock.now().toString("HH:mm:ss.zzz")));
    pressKey(reminder, "Escape");
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindows(kReminderTitle).isEmpty(), kDeadlineMs);

    activate(armed.window);
    QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(kWindowTitle).isEmpty(), kDeadlineMs);
    // Once painted again (the surface's pink), it shows 07:30, not the 07:29 of before it went.
    const QColor pink = layout::kBackground;
    QImage shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shown = grab(armed.window), shown.pixelColor(armed.program.onSurface({300, 0})) == pink),
        kDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(differingPixels(armed.timeShown(), shownBefore) > 40, kDeadlineMs);
    QVERIFY(armed.closeWindow());
}

// A reminder must never go out of sight with the window: minimised while a reminder is open, the
// window goes, the reminder stays. Cancelled, it leaves the alarm armed for the next day, when it
// rings again although the window is still minimised.
void AlarmInRealWindow::reminderStaysInSightWhenTheWindowIsMinimised() {
    ArmedProgram armed;
    QVERIFY(armed.start());
    armed.clock.shiftTo(QTime(7, 29, 58));
    const WId reminder = waitForWindow(kReminderTitle, 15000);
    QVERIFY2(reminder, "no reminder in the armed minute");

    QVERIFY(armed.minimise());
    QDeadlineTimer aWhile(1500);
    while (!aWhile.hasExpired()) {
        QVERIFY2(visibleWindows(kReminderTitle).contains(reminder),
                 "the reminder went out of sight with the window");
        QTest::qWait(50);
    }

    // Cancelled: no more this minute, but armed for tomorrow.
    const QString failed = armed.closeAndWatch(reminder, "Escape");
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    armed.clock.shiftTo(QTime(7, 29, 58), 1);
    const WId tomorrows = waitForWindow(kReminderTitle, 15000);
    QVERIFY2(tomorrows, "no reminder the next day");
    QVERIFY(visibleWindows(kWindowTitle).isEmpty()); // the window is still minimised
    pressKey(tomorrows, "Escape");
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindows(kReminderTitle).isEmpty(), kDeadlineMs);
    QVERIFY(armed.closeWindow());
}

// Armed by clicks and typing, then minimised at once, as someone does who sets an alarm and puts
// the window away: out of sight the display rests, every time. One row per repetition,
// MORVANTA_OUT_OF_SIGHT_REPEATS of them (3 unless set), to catch what happens only now and then.
void AlarmInRealWindow::minimisedAtOnceAfterArmingTheDisplayRests_data() {
    QTest::addColumn<int>("run");
    const int repeats = qEnvironmentVariableIsSet("MORVANTA_OUT_OF_SIGHT_REPEATS")
                            ? qEnvironmentVariableIntValue("MORVANTA_OUT_OF_SIGHT_REPEATS")
                            : 3;
    for (int run = 1; run <= repeats; ++run)
        QTest::addRow("run %d", run) << run;
}

void AlarmInRealWindow::minimisedAtOnceAfterArmingTheDisplayRests() {
    ArmedProgram armed;
    QVERIFY(armed.start());
    QVERIFY(armed.minimise());
    const QString busy = busyWhileMinimised(armed);
    QVERIFY2(busy.isEmpty(), qPrintable(busy));
    QVERIFY(armed.closeWindow());
}

// Why a window minimised at once can come back, animating: a click that the program handles only
// after the window was minimised (the program held up), made once it knew that another window had
// the keyboard, has Qt ask the window manager to activate the window, and the window manager
// restores it. Back in sight the display runs, as it must; minimised again, it rests. The same
// click with the keyboard on the window itself leaves it minimised and at rest.
void AlarmInRealWindow::aClickHandledAfterTheMinimise_data() {
    QTest::addColumn<bool>("keyboardElsewhere");
    QTest::newRow("another window has the keyboard: the window comes back") << true;
    QTest::newRow("the window has the keyboard: it stays minimised") << false;
}

void AlarmInRealWindow::aClickHandledAfterTheMinimise() {
    QFETCH(bool, keyboardElsewhere);
    ArmedProgram armed;
    QVERIFY(armed.start());
    Program other(armed.clock.environment());
    const WId otherBox = waitForWindow(kWelcomeTitle);
    QVERIFY(otherBox);
    activate(keyboardElsewhere ? otherBox : armed.window);
    QVERIFY(armed.noticedWhereTheKeyboardIs());

    const auto pid = pid_t(armed.program.process().processId());
    QCOMPARE(kill(pid, SIGSTOP), 0);
    clickAt(armed.window, armed.program.onSurface(kSetButton));
    QVERIFY(armed.minimise());
    QCOMPARE(wmState(armed.window), QStringLiteral("Iconic"));
    QCOMPARE(kill(pid, SIGCONT), 0);

    if (keyboardElsewhere) {
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindows(kWindowTitle).isEmpty(), kDeadlineMs);
        QCOMPARE(wmState(armed.window), QStringLiteral("Normal"));
        // In sight, the time box changes colour from frame to frame.
        QVERIFY(armed.paintsAFrame());
        QVERIFY(armed.minimise());
    }
    const QString busy = busyWhileMinimised(armed);
    QVERIFY2(busy.isEmpty(), qPrintable(busy));
    QCOMPARE(wmState(armed.window), QStringLiteral("Iconic"));
    QVERIFY(armed.closeWindow());
}

// A laptop asleep over the armed minute: the program stops as it does then (SIGSTOP), the clock
// moves on past the minute, and when the program continues the reminder comes at once.
void AlarmInRealWindow::programStoppedOverTheMinuteRingsWhenItContinues() {
    ArmedProgram armed;
    QVERIFY(armed.start());
    QVERIFY(armed.moveClockAndWatch(QTime(7, 29, 55)));
    qint64 delay = 0;
    const WId reminder =
        armed.sleepAndWake(QDateTime(QDate::currentDate(), QTime(7, 31, 5)), delay);
    QVERIFY2(reminder, "no reminder after the program continued");
    qInfo("reminder %lld ms after the program continued", delay);
    QVERIFY2(delay < 3000, qPrintable(QString::number(delay)));
    // OK: the minute is gone, so no more reminders come for it.
    const QString failed = armed.closeAndWatch(reminder, "Return");
    QVERIFY2(failed.isEmpty(), qPrintable(failed + ": reminders went on for a minute gone"));
    QVERIFY(armed.closeWindow());
}

void AlarmInRealWindow::asleepOverTheNightSummerTimeStarts_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::newRow("01:45, 56 real minutes before waking") << "1"
                                                          << "45";
    QTest::newRow("02:15, leapt over 41 real minutes before waking") << "2"
                                                                     << "15";
}

// Asleep in Berlin from 01:40 to 03:41 on the night summer time starts, 61 minutes of real time:
// the armed minute came less than an hour before the program continues, and rings at once.
void AlarmInRealWindow::asleepOverTheNightSummerTimeStarts() {
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    const QTimeZone berlin("Europe/Berlin");
    const QDate night(2025, 3, 30);
    ArmedProgram armed(QDateTime(night, QTime(1, 39, 30), berlin), "Europe/Berlin", hour, minute);
    QVERIFY(armed.start());
    QVERIFY(armed.moveClockAndWatch(QDateTime(night, QTime(1, 40, 0), berlin)));
    qint64 delay = 0;
    const WId reminder = armed.sleepAndWake(QDateTime(night, QTime(3, 41, 0), berlin), delay);
    QVERIFY2(reminder, "no reminder after the night's sleep");
    qInfo("reminder %lld ms after the program continued", delay);
    QVERIFY2(delay < 3000, qPrintable(QString::number(delay)));
    const QString failed = armed.closeAndWatch(reminder, "Return");
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(armed.closeWindow());
}

// A clock correction (NTP, the user) that steps over the armed minute while the program runs.
void AlarmInRealWindow::clockSetForwardOverTheMinuteRings() {
    ArmedProgram armed;
    QVERIFY(armed.start());
    QVERIFY(armed.moveClockAndWatch(QTime(7, 29, 55)));
    armed.clock.shiftTo(QTime(7, 31, 10));
    const WId reminder = waitForWindow(kReminderTitle, 15000);
    QVERIFY2(reminder, "no reminder after the clock stepped over the minute");
    QVERIFY(armed.clock.now() >= QTime(7, 31, 0));
    const QString failed = armed.closeAndWatch(reminder, "Escape");
    QVERIFY2(failed.isEmpty(), qPrintable(failed + ": a second late reminder"));
    QVERIFY(armed.closeWindow());
}

// Return held down on a reminder for two seconds, its repeats coming 25 times a second: the press
// closes that reminder (OK), the next one of the minute opens, and the repeats leave it open.
void AlarmInRealWindow::aHeldKeyClosesOneReminder() {
    ArmedProgram armed;
    QVERIFY(armed.start());
    armed.clock.shiftTo(QTime(7, 29, 58));
    const WId first = waitForWindow(kReminderTitle, 15000);
    QVERIFY2(first, "no reminder in the armed minute");
    activate(first);
    QSet<WId> opened{first};
    xdotool({"keydown", "Return"});
    QDeadlineTimer held(2000);
    while (!held.hasExpired()) {
        for (WId reminder : visibleWindows(kReminderTitle))
            opened.insert(reminder);
        QTest::qWait(10);
    }
    xdotool({"keyup", "Return"});
    for (WId reminder : visibleWindows(kReminderTitle))
        opened.insert(reminder);
    QVERIFY2(armed.clock.now() < QTime(7, 31, 0), "the hold ran past the armed minute");
    QVERIFY2(
        opened.size() == 2,
        qPrintable(QStringLiteral("%1 reminders opened while Return was held").arg(opened.size())));
    // The second stays open: the repeats did not answer it.
    const QList<WId> open = visibleWindows(kReminderTitle);
    QCOMPARE(open.size(), 1);
    QVERIFY(open.first() != first);
    QDeadlineTimer aWhile(1000);
    while (!aWhile.hasExpired()) {
        QCOMPARE(visibleWindows(kReminderTitle), open);
        QTest::qWait(50);
    }
    pressKey(open.first(), "Escape");
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindows(kReminderTitle).isEmpty(), kDeadlineMs);
    QVERIFY(armed.closeWindow());
}

// The night summer time starts in Berlin, 01:59:59 is followed by 03:00:00: an alarm for 02:00,
// a minute the clock never shows, rings as the clock leaps over it, once.
void AlarmInRealWindow::summerTimeRingsTheMinuteTheClockLeapsOver() {
    const QTimeZone berlin("Europe/Berlin");
    const QDate night(2025, 3, 30);
    ArmedProgram armed(QDateTime(night, QTime(1, 58, 30), berlin), "Europe/Berlin", "2", "0");
    QVERIFY(armed.start());
    armed.clock.shiftToInstant(QDateTime(night, QTime(1, 59, 57), berlin));
    const QDateTime leap(night, QTime(3, 0, 0), berlin);
    while (armed.clock.nowInstant() < leap.addMSecs(-200)) {
        QVERIFY2(visibleWindows(kReminderTitle).isEmpty(), "a reminder before the leap");
        QTest::qWait(50);
    }
    const WId reminder = waitForWindow(kReminderTitle, 15000);
    QVERIFY2(reminder, "no reminder for 02:00 when the clock leapt to 03:00");
    const qint64 late = leap.msecsTo(armed.clock.nowInstant());
    qInfo("reminder %lld ms after the leap", late);
    QVERIFY2(late < 5000, qPrintable(QString::number(late)));
    const QString failed = armed.closeAndWatch(reminder, "Return");
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(armed.closeWindow());
}

QTEST_MAIN(AlarmInRealWindow)
#include "e2e_alarm.moc"
