/*
 * Drives the clock window's date labels, time box, colour cycle and alarm against a fake runtime,
 * so that the wall clock, the steady clock, box answers and beeps are set and recorded by the
 * test. Most tests set the fake time, fire a tick by hand, then read the controls or the runtime's
 * log of boxes and beeps. The alarm's harder cases are rows of short text events that AlarmScript
 * plays on a window, noting the clock's time as a reminder opens. The tests about being out of
 * sight also let real Qt timers run, so there they wait on the event loop and avoid fixed colour
 * values. Order matters throughout: the fake time must be set before the tick that is to read it.
 */
#include "clock/alarm.h"
#include "clock/clock.h"
#include "runtime/text.h"
#include "support/startedwindow.h"
#include "widgets/controls.h"
#include "widgets/shadedlabel.h"
#include "widgets/shadedlineedit.h"
#include "window/mainwindow.h"
#include "window/timer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace morvanta;
using testing::FakeRuntime;

namespace {

// Also part of the expected event log, where a box is recorded as "box:" or "closed:" followed by
// its title.
const QString kReminderTitle = QStringLiteral("Quenlor Velmadri 2004向您提示");

// The started window with its clock driven by hand through the timers' routes.
struct Window : testing::StartedWindow {
    ShadedLabel *date() const { return controls().dateLabel; }
    ShadedLabel *weekday() const { return controls().weekdayLabel; }
};

template <typename Shaded> QColor background(const Shaded *control) {
    return control->backgroundColour();
}

// Runs a script of clock events on the started window and records the clock's time at each
// reminder's opening. A time is HH:MM:SS on the window's first day, or "HH:MM:SS+N" N days later.
//   "arm 7 30"                  the hour and minute typed into their boxes, then 定时
//   "stop"                      停止
//   "clock 07:29:50"            the clock set, no tick
//   "tick 07:29:55"             the clock set, then one clock tick
//   "ticks 07:29:58 07:30:01"   a tick each second from the first time to the last
//   "readings 23:59:59 00:00:00+1"  the clock set to the first, its next readings, whatever
//                               reads them, these; then a tick
//   "answer cancel"             the next reminder is answered Cancel; the others OK
//   "open until 07:45:00"       while the next reminder is open, the clock moves on to this
//                               time and ticks behind the box
//   "day 2025-03-30"            the window's first day is this one (a row's first event)
//   "zone Europe/Berlin"        the wall clock is this zone's from now on, at the same instant;
//                               reminders then read "02:30:00 +2", with the offset from UTC
//   "run 3600"                  time passes, a second at a time, with a tick each second
//   "sleep 3660"                time passes with no tick (the machine asleep), then one tick
struct AlarmScript : Window {
    // Day zero for the "+N" suffix, both when times are parsed and when they are written back. The
    // "day" event replaces it, so that event has to come before any time is turned into a date.
    QDate firstDay = runtime.now.date();
    QStringList opened;
    // Holds for one reminder only: it is emptied as it is used, so a later box does not move the
    // clock again.
    QString openUntil;
    bool zoned = false;

    AlarmScript() {
        // The opening time is noted before the clock is moved, so a row expects the moment the box
        // appeared and not the moment it closed.
        runtime.whileBoxOpen = [this](const FakeRuntime::Box &) {
            opened.append(token(runtime.now));
            if (!openUntil.isEmpty()) {
                // Emptied before the nested tick. If that tick wrongly opened a second box, the
                // hook would only record it and not move the clock once more.
                runtime.now = at(std::exchange(openUntil, {}));
                clockTick();
            }
        };
    }
    // Reads the text in the zone the fake clock has at that moment, so the same words name another
    // instant after a "zone" event. For example "00:00:05+1" is five seconds past midnight on the
    // day after firstDay.
    QDateTime at(const QString &time) const {
        const QStringList parts = time.split(u'+');
        const int days = parts.size() > 1 ? parts[1].toInt() : 0;
        return QDateTime(firstDay.addDays(days), QTime::fromString(parts[0], "HH:mm:ss"),
                         runtime.now.timeZone());
    }
    // The reverse of at(), used for the expected reminders. On the first day the suffix is left
    // out; once a zone was set the offset is added, as in "07:30:00+2 +14" for two days later at
    // fourteen hours ahead of UTC.
    QString token(const QDateTime &when) const {
        const qint64 days = firstDay.daysTo(when.date());
        QString time = when.time().toString("HH:mm:ss");
        if (days)
            time += u'+' + QString::number(days);
        if (zoned) {
            // Whole hours only: 7200 seconds give " +2". A negative number brings its own minus
            // sign, so -36000 seconds give " -10" without a sign in the pattern.
            const int hours = when.offsetFromUtc() / 3600;
            time += (hours < 0 ? QStringLiteral(" %1") : QStringLiteral(" +%1")).arg(hours);
        }
        return time;
    }
    // Plays one event. The words are split at single spaces and taken by position, so a row has to
    // keep exactly one space between them.
    void run(const QString &event) {
        const QStringList words = event.split(u' ');
        const QString &verb = words[0];
        if (verb == "arm") {
            setAlarm(words[1], words[2]);
        } else if (verb == "stop") {
            click(controls().disarmButton);
        } else if (verb == "clock") {
            // Without a tick the window does not learn of the new time until something reads the
            // clock, such as the arming that follows in some rows.
            runtime.now = at(words[1]);
        } else if (verb == "tick") {
            runtime.now = at(words[1]);
            clockTick();
        } else if (verb == "ticks") {
            // The last time is included: "ticks 07:29:58 07:30:01" makes four ticks.
            for (QDateTime t = at(words[1]); t <= at(words[2]); t = t.addSecs(1)) {
                runtime.now = t;
                clockTick();
            }
        } else if (verb == "readings") {
            runtime.now = at(words[1]);
            // The first time is queued as well as set, so the queue covers the tick's readings
            // from the very first one. Once it is used up, readings come from runtime.now again.
            for (const QString &time : words.mid(1))
                runtime.upcomingReadings.append(at(time));
            clockTick();
        } else if (verb == "answer") {
            runtime.answers.append(words[1] == "cancel" ? BoxAnswer::Cancel : BoxAnswer::Ok);
        } else if (verb == "open") {
            // The word at index 1 is "until"; the time is the third word.
            openUntil = words[2];
        } else if (verb == "day") {
            firstDay = QDate::fromString(words[1], Qt::ISODate);
            // Only the date changes; the time of day stays as it was.
            runtime.now.setDate(firstDay);
        } else if (verb == "zone") {
            // The instant is kept while the wall clock changes, so 14:10 in Berlin in June becomes
            // 15:10 in Helsinki. From here on the tokens carry the offset, which the row's
            // expected reminders must then have too.
            runtime.inZone(words[1].toLatin1());
            zoned = true;
        } else if (verb == "sleep") {
            // The whole span passes before the single tick, which therefore sees one jump. "run"
            // covers the same time in steps of a second.
            runtime.advanceSeconds(words[1].toInt());
            clockTick();
        } else if (verb == "run") {
            for (int second = words[1].toInt(); second > 0; --second) {
                runtime.advanceSeconds(1);
                clockTick();
            }
        } else {
            // QFAIL records the failure and returns from run() alone; the test's loop still plays
            // the remaining events.
            QFAIL(qPrintable("unknown event " + event));
        }
    }
};

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the rows of the one with the same
// name plus "_data". A test builds its own window and fake runtime, so no test depends on another
// having run before it.
class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void labelsShowTheirDesignCaptionsBeforeTheFirstDateTick();
    void colourCycle_data();
    void colourCycle();
    void dateAndWeekday_data();
    void dateAndWeekday();
    void eachLabelReadsItsOwnDateAcrossMidnight();
    void clockTickWritesTheTimeAndOverwritesTyping();
    void unchangedTimeIsNotWrittenAgain();

    void alarmMatches_data();
    void alarmMatches();
    void nothingFiresBeforeTheFirstSet();
    void stopDisarmsAndSetRearms();
    void sameMinuteTomorrowFiresAgain();
    void boxesAreReadOnlyWhenSetIsClicked();
    void everyTickOfTheMinuteRemindsThenBeeps();
    void neverTwoRemindersAtOnce();
    void closingTheReminder_data();
    void closingTheReminder();
    void cancelledMinuteRingsAgainWhenArmedAnew();
    void outOfSightOnlyTheAlarmIsWatched();
    void outOfSightTheAlarmFiresAtItsMinute();
    void backInSightEverythingIsCurrent();
    void catchUpStepsTheColours_data();
    void catchUpStepsTheColours();
    void firstShowingAfterStartIsCurrent();
    void alarmCheckTakesItsOwnReadingOfTheClock_data();
    void alarmCheckTakesItsOwnReadingOfTheClock();
    void clockEvents_data();
    void clockEvents();
    void outOfSightColoursCatchUp_data();
    void outOfSightColoursCatchUp();
};

void ClockTest::labelsShowTheirDesignCaptionsBeforeTheFirstDateTick() {
    Window w;
    QCOMPARE(w.date()->text(), QStringLiteral("Label7"));
    QCOMPARE(w.weekday()->text(), QStringLiteral("Label8"));
    // Taken from a fresh QLabel and not written as a fixed colour, because the default depends on
    // the platform's style and palette.
    const QColor defaultBackground = QLabel().palette().color(QPalette::Window);
    QCOMPARE(background(w.date()), defaultBackground);
    QCOMPARE(background(w.weekday()), defaultBackground);
    QCOMPARE(w.form.clock().sharedRed(), 0);
}

// The red part grows by 10 a tick and wraps at 255: the 26th tick would reach 260 and gives 5, the
// 50th gives 245, and the 51st reaches 255 and gives 0. The cycle is 51 ticks long, since 51 times
// 10 is 510, twice 255. Green and blue stay fixed for each control.
void ClockTest::colourCycle_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("date");
    QTest::addColumn<QColor>("weekday");
    QTest::addColumn<QColor>("time");
    QTest::newRow("first tick") << 1 << 10 << QColor(10, 255, 255) << QColor(10, 255, 100)
                                << QColor(10, 155, 50);
    QTest::newRow("second") << 2 << 20 << QColor(20, 255, 255) << QColor(20, 255, 100)
                            << QColor(20, 155, 50);
    QTest::newRow("25th reaches 250")
        << 25 << 250 << QColor(250, 255, 255) << QColor(250, 255, 100) << QColor(250, 155, 50);
    QTest::newRow("26th wraps to 5")
        << 26 << 5 << QColor(5, 255, 255) << QColor(5, 255, 100) << QColor(5, 155, 50);
    QTest::newRow("50th") << 50 << 245 << QColor(245, 255, 255) << QColor(245, 255, 100)
                          << QColor(245, 155, 50);
    QTest::newRow("51st wraps to 0")
        << 51 << 0 << QColor(0, 255, 255) << QColor(0, 255, 100) << QColor(0, 155, 50);
    QTest::newRow("52nd starts again at 10")
        << 52 << 10 << QColor(10, 255, 255) << QColor(10, 255, 100) << QColor(10, 155, 50);
    QTest::newRow("cycle of 51") << 51 + 26 << 5 << QColor(5, 255, 255) << QColor(5, 255, 100)
                                 << QColor(5, 155, 50);
}

void ClockTest::colourCycle() {
    QFETCH(int, ticks);
    QFETCH(int, y);
    QFETCH(QColor, date);
    QFETCH(QColor, weekday);
    QFETCH(QColor, time);
    Window w;
    // Only date ticks are fired, yet the time box is coloured as well: all three controls take
    // their red part from the one shared value.
    for (int i = 0; i < ticks; ++i)
        w.dateTick();
    QCOMPARE(w.form.clock().sharedRed(), y);
    QCOMPARE(background(w.date()), date);
    QCOMPARE(background(w.weekday()), weekday);
    QCOMPARE(background(w.form.controls().timeBox), time);
}

// Month and day are padded to two digits, as in 01月01日, and the date reads the same in both
// languages. Only the weekday's name follows the user's locale.
void ClockTest::dateAndWeekday_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QLocale>("earlier");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("weekday");
    const QLocale zh(QLocale::Chinese, QLocale::China);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Thursday, zh_CN") << QDate(2004, 12, 16) << zh << zh << "2004年12月16日"
                                     << "星期：星期四";
    QTest::newRow("Thursday, en_US") << QDate(2004, 12, 16) << en << en << "2004年12月16日"
                                     << "星期：Thursday";
    QTest::newRow("new year, zh_CN") << QDate(2027, 1, 1) << zh << zh << "2027年01月01日"
                                     << "星期：星期五";
    QTest::newRow("leap day, en_US") << QDate(2028, 2, 29) << en << en << "2028年02月29日"
                                     << "星期：Tuesday";
    // The date is the same at both ticks, so the weekday label may not skip its update merely
    // because the day has not changed.
    QTest::newRow("the user's language changed the same day")
        << QDate(2004, 12, 16) << zh << en << "2004年12月16日"
        << "星期：Thursday";
}

// What the labels show at a date tick, the user's language having been `earlier` at the tick
// before, the same day.
void ClockTest::dateAndWeekday() {
    QFETCH(QDate, today);
    QFETCH(QLocale, earlier);
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, weekday);
    Window w;
    w.runtime.now.setDate(today);
    w.runtime.userLocale = earlier;
    w.dateTick();
    w.runtime.userLocale = locale;
    w.dateTick();
    QCOMPARE(w.date()->text(), date);
    QCOMPARE(w.weekday()->text(), weekday);
}

void ClockTest::eachLabelReadsItsOwnDateAcrossMidnight() {
    Window w;
    // The first queued reading goes to the date label and the second to the weekday label. 12
    // December 2026 is a Saturday, so a weekday taken from the first reading would show 星期六 and
    // not the expected 星期日.
    w.runtime.upcomingReadings = {QDateTime(QDate(2026, 12, 12), QTime(23, 59, 59)),
                                  QDateTime(QDate(2026, 12, 13), QTime(0, 0, 0))};
    w.dateTick();
    QCOMPARE(w.date()->text(), QStringLiteral("2026年12月12日"));
    QCOMPARE(w.weekday()->text(), QStringLiteral("星期：星期日"));
}

void ClockTest::clockTickWritesTheTimeAndOverwritesTyping() {
    Window w;
    w.runtime.setTime("23:59:58");
    w.clockTick();
    QCOMPARE(w.form.controls().timeBox->text(), QStringLiteral("23:59:58"));
    // The fake time has not moved since the last tick. The text must come back all the same, so
    // whether to write has to depend on what the box holds and not on the last time written.
    w.form.controls().timeBox->setText("typed");
    w.clockTick();
    QCOMPARE(w.form.controls().timeBox->text(), QStringLiteral("23:59:58"));
    // Two seconds past 23:59:58 is midnight, shown as 00:00:00.
    w.runtime.advanceSeconds(2);
    w.clockTick();
    QCOMPARE(w.form.controls().timeBox->text(), QStringLiteral("00:00:00"));
}

// The fake clock stands still during the 60 ticks, so the text changes once, at the first tick,
// when the time replaces what the box held. One second later it changes a second time.
void ClockTest::unchangedTimeIsNotWrittenAgain() {
    Window w;
    QSignalSpy writes(w.form.controls().timeBox, &QLineEdit::textChanged);
    for (int i = 0; i < 60; ++i) // about a second of ticks
        w.clockTick();
    QCOMPARE(writes.count(), 1);
    w.runtime.advanceSeconds(1);
    w.clockTick();
    QCOMPARE(writes.count(), 2);
}

// The alarm matches a whole minute on the 24-hour clock, from second 00 to 59. Numbers are
// normalised first, so 7, 07 and full-width digits mean the same, but values out of range are not
// carried over into the next hour or day.
void ClockTest::alarmMatches_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("fires");
    QTest::newRow("7 5 at the minute's start") << "7"
                                               << "5"
                                               << "07:05:00" << true;
    QTest::newRow("7 5 at the minute's end") << "7"
                                             << "5"
                                             << "07:05:59" << true;
    QTest::newRow("7 5 a second early") << "7"
                                        << "5"
                                        << "07:04:59" << false;
    QTest::newRow("7 5 a second late") << "7"
                                       << "5"
                                       << "07:06:00" << false;
    QTest::newRow("07 05 the same alarm") << "07"
                                          << "05"
                                          << "07:05:30" << true;
    QTest::newRow("3 meant as 3 p.m. matches 03:xx") << "3"
                                                     << "1"
                                                     << "03:01:00" << true;
    QTest::newRow("3 does not match 15:xx") << "3"
                                            << "1"
                                            << "15:01:00" << false;
    QTest::newRow("15 01 on the 24-hour clock") << "15"
                                                << "01"
                                                << "15:01:10" << true;
    QTest::newRow("midnight") << "0"
                              << "0"
                              << "00:00:00" << true;
    QTest::newRow("hour 24 is not midnight") << "24"
                                             << "0"
                                             << "00:00:00" << false;
    QTest::newRow("minute 60 is not the next hour") << "6"
                                                    << "60"
                                                    << "07:00:00" << false;
    // Put side by side, the digits 123 and 5 spell 12:35. They must not match that time, so the
    // hour and the minute have to be compared as separate numbers.
    QTest::newRow("three digits never match") << "123"
                                              << "5"
                                              << "12:35:00" << false;
    // 6.6 becomes 7 and 4.6 becomes 5, hence 07:05. Cutting off the decimals would give 06:04.
    QTest::newRow("decimal rounds") << "6.6"
                                    << "4.6"
                                    << "07:05:00" << true;
    QTest::newRow("blanks around the numbers") << " 7 "
                                               << " 5"
                                               << "07:05:00" << true;
    QTest::newRow("full-width digits, as an input method types them") << "１５"
                                                                      << "３０"
                                                                      << "15:30:00" << true;
    QTest::newRow("full-width ０９ and ５９") << "０９"
                                              << "５９"
                                              << "09:59:00" << true;
    QTest::newRow("full-width １９ and ０９") << "１９"
                                              << "０９"
                                              << "19:09:30" << true;
    QTest::newRow("a time in the hour box never matches") << "7:05"
                                                          << ""
                                                          << "07:05:00" << false;
    // An empty box does not count as 0: typed zeros do ring at 00:00, as the midnight row shows.
    QTest::newRow("empty boxes never match") << ""
                                             << ""
                                             << "00:00:00" << false;
    QTest::newRow("words never match") << "seven"
                                       << "five"
                                       << "07:05:00" << false;
}

void ClockTest::alarmMatches() {
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, time);
    QFETCH(bool, fires);
    Window w;
    w.setAlarm(hour, minute);
    QCOMPARE(w.remindersAt(time), fires ? 1 : 0);
    // The beep is tied to the reminder, so a time that does not match has to be silent as well.
    QCOMPARE(w.runtime.beeps, fires ? 1 : 0);
    if (fires) {
        const FakeRuntime::Box &box = w.runtime.boxes.last();
        QCOMPARE(box.prompt, QStringLiteral("您预订的时间到拉！"));
        // It stands on its own, so that minimising the window cannot take it out of sight.
        QCOMPARE(box.style, BoxStyle::OkCancel | BoxStyle::OnItsOwn);
        QCOMPARE(box.title, kReminderTitle);
    }
}

// Numbers standing in the boxes do not arm anything by themselves; the set button has to be
// clicked.
void ClockTest::nothingFiresBeforeTheFirstSet() {
    Window w;
    w.form.controls().alarmHourBox->setText("7");
    w.form.controls().alarmMinuteBox->setText("5");
    for (const char *time : {"00:00:00", "07:05:00", "12:00:00", "23:59:59"})
        QCOMPARE(w.remindersAt(time), 0);
    QCOMPARE(w.runtime.beeps, 0);
}

void ClockTest::stopDisarmsAndSetRearms() {
    Window w;
    w.click(w.controls().disarmButton); // Stop before any Set
    for (const char *time : {"00:00:00", "07:05:00", "23:59:59"})
        QCOMPARE(w.remindersAt(time), 0);
    w.setAlarm("7", "5");
    w.click(w.controls().disarmButton);
    // The clock stays at 07:05:00 for the next arming, so the new alarm at 08:15 is set within the
    // minute of the old one and must not bring that one back.
    QCOMPARE(w.remindersAt("07:05:00"), 0);
    w.setAlarm("8", "15");
    QCOMPARE(w.remindersAt("07:05:00"), 0);
    QCOMPARE(w.remindersAt("08:15:00"), 1);
    // 08:15:01 still lies in the minute that has just rung, so the zero that follows shows that
    // the new time replaced the old one and was not added to it.
    w.setAlarm("9", "0"); // Set again replaces the time
    QCOMPARE(w.remindersAt("08:15:01"), 0);
    QCOMPARE(w.remindersAt("09:00:00"), 1);
}

void ClockTest::sameMinuteTomorrowFiresAgain() {
    Window w;
    w.setAlarm("7", "30");
    QCOMPARE(w.remindersAt("07:30:00"), 1);
    w.runtime.now = w.runtime.now.addDays(1);
    QCOMPARE(w.remindersAt("07:30:00"), 1);
}

// Arming takes a copy of the boxes. The hour typed afterwards must have no effect until the set
// button is clicked again.
void ClockTest::boxesAreReadOnlyWhenSetIsClicked() {
    Window w;
    w.setAlarm("7", "30");
    w.form.controls().alarmHourBox->setText("8");
    // 08:30:00 is a full hour after the armed 07:30, so it is also too late for an overdue
    // reminder. A slightly earlier check could ring for the armed time and blur the result.
    QCOMPARE(w.remindersAt("08:30:00"), 0);
    QCOMPARE(w.remindersAt("07:30:00"), 1);
}

void ClockTest::everyTickOfTheMinuteRemindsThenBeeps() {
    Window w;
    w.setAlarm("7", "30");
    QString shownWhileOpen;
    // The hook runs while the box is open, which lets the test see what the window shows at that
    // moment.
    w.runtime.whileBoxOpen = [&](const FakeRuntime::Box &) {
        shownWhileOpen = w.form.controls().timeBox->text();
    };
    QCOMPARE(w.remindersAt("07:30:00"), 1);
    QCOMPARE(shownWhileOpen, QStringLiteral("07:30:00")); // the time is written before the check
    QCOMPARE(w.remindersAt("07:30:00"), 1);
    QCOMPARE(w.remindersAt("07:30:31"), 1);
    QCOMPARE(w.remindersAt("07:31:00"), 0);
    const QString box = "box:" + kReminderTitle, closed = "closed:" + kReminderTitle;
    // The whole log is compared, so the order counts too: the beep comes after the box has closed,
    // and one round is finished before the next box opens.
    QCOMPARE(w.runtime.events,
             QStringList({box, closed, "beep", box, closed, "beep", box, closed, "beep"}));
}

// A tick can arrive while the reminder is still open, because the clock goes on behind it. Such a
// tick must still write the time but must not open another box, even though the minute matches.
void ClockTest::neverTwoRemindersAtOnce() {
    Window w;
    w.setAlarm("7", "30");
    w.runtime.setTime("07:30:00");
    int open = 0, mostOpen = 0;
    w.runtime.whileBoxOpen = [&](const FakeRuntime::Box &) {
        // Counts how deeply boxes are nested. The count goes down again as the hook ends, so a
        // reminder that opens after the first has closed does not raise the maximum.
        mostOpen = std::max(mostOpen, ++open);
        // The clock runs on behind the box.
        w.runtime.advanceSeconds(1);
        w.clockTick();
        w.clockTick();
        --open;
    };
    w.clockTick();
    QCOMPARE(mostOpen, 1);
    QCOMPARE(w.runtime.boxes.size(), 1);
    // Shows that the ticks behind the box did their other work: the time moved from 07:30:00 to
    // 07:30:01.
    QCOMPARE(w.form.controls().timeBox->text(), QStringLiteral("07:30:01"));
    QCOMPARE(w.runtime.events,
             QStringList({"box:" + kReminderTitle, "closed:" + kReminderTitle, "beep"}));
    w.clockTick(); // the next tick of the same minute may open the next one
    QCOMPARE(w.runtime.boxes.size(), 2);
    QCOMPARE(w.runtime.beeps, 2);
}

void ClockTest::closingTheReminder_data() {
    QTest::addColumn<BoxAnswer>("answer");
    QTest::addColumn<int>("remindersLaterInTheMinute");
    // Escape and the frame's close button answer Cancel (see the runtime's tests).
    QTest::newRow("OK: reminds again") << BoxAnswer::Ok << 1;
    QTest::newRow("Cancel: quiet for the rest of the minute") << BoxAnswer::Cancel << 0;
}

// However the reminder is closed, the alarm stays armed for tomorrow: only "停止" disarms it.
void ClockTest::closingTheReminder() {
    QFETCH(BoxAnswer, answer);
    QFETCH(int, remindersLaterInTheMinute);
    Window w;
    w.setAlarm("7", "30");
    // Only the first box gets this answer. Later ones are answered OK, which is why the OK row
    // still counts a reminder at both later checks.
    w.runtime.answers = {answer};
    QCOMPARE(w.remindersAt("07:30:00"), 1);
    QCOMPARE(w.runtime.beeps, 1); // the beep follows the closing, whichever button closed it
    // The hour was typed as 7 and is held as 07, the form in which it is compared with the clock.
    QCOMPARE(w.form.alarm().armedHour() + ':' + w.form.alarm().armedMinute(),
             QStringLiteral("07:30"));
    QCOMPARE(w.remindersAt("07:30:20"), remindersLaterInTheMinute);
    QCOMPARE(w.remindersAt("07:30:59"), remindersLaterInTheMinute);
    QCOMPARE(w.remindersAt("07:31:00"), 0);
    // Tomorrow at the same minute it rings again.
    w.runtime.now = w.runtime.now.addDays(1);
    QCOMPARE(w.remindersAt("07:30:00"), 1);
}

// Cancel quiets the current minute and leaves the alarm armed, so clicking set with the very same
// time has to clear that quiet state, even within the minute.
void ClockTest::cancelledMinuteRingsAgainWhenArmedAnew() {
    Window w;
    w.setAlarm("7", "30");
    w.runtime.answers = {BoxAnswer::Cancel};
    QCOMPARE(w.remindersAt("07:30:00"), 1);
    QCOMPARE(w.remindersAt("07:30:10"), 0);
    // "定时" arms it anew: the user asked for this minute again.
    w.setAlarm("7", "30");
    QCOMPARE(w.remindersAt("07:30:40"), 1);
    // "停止" disarms it for good, tomorrow included.
    w.click(w.controls().disarmButton);
    QCOMPARE(w.remindersAt("07:30:50"), 0);
    w.runtime.now = w.runtime.now.addDays(1);
    QCOMPARE(w.remindersAt("07:30:00"), 0);
    QCOMPARE(w.remindersAt("07:30:30"), 0);
}

// A window shown, its timers running, then taken out of sight.
struct UnseenWindow : Window {
    // Stops with the window in sight and its timers running; the tests hide it themselves.
    // Exposure comes first because display timers started on an unexposed window rest. A QVERIFY
    // that fails here only leaves the constructor, and the test's body still runs.
    UnseenWindow() {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.startTimers();
    }
    // These run only while the window is in sight. The alarm watch is the counterpart and runs
    // only while it is out of sight, so one of the two sides is checking the alarm at a time.
    QList<Timer *> displayTimers() const {
        return {controls().starTimer, controls().clockTimer, controls().colourTimer};
    }
};

void ClockTest::outOfSightOnlyTheAlarmIsWatched() {
    UnseenWindow w;
    QVERIFY(w.form.isExposed());
    for (Timer *timer : w.displayTimers())
        QVERIFY(timer->isActive());
    QVERIFY(!w.form.alarmWatch().isActive());

    // Half a second before the next minute, so the expected wait is 501 ms: 09:00:59.500 plus 501
    // ms is 09:01:00.001.
    w.runtime.now.setTime(QTime(9, 0, 59, 500));
    w.form.hide();
    // The window learns of its hiding through events, so the test has to let the event loop run
    // before it looks at the timers.
    QTRY_VERIFY(!w.form.isExposed());
    for (Timer *timer : w.displayTimers())
        QVERIFY(!timer->isActive());
    // The alarm is next checked on the wall clock just past the next minute's start, to the
    // millisecond.
    QVERIFY(w.form.alarmWatch().isActive());
    // Qt's default coarse timers may be off by about five percent and could come due before the
    // minute has begun.
    QCOMPARE(w.form.alarmWatch().timerType(), Qt::PreciseTimer);
    QCOMPARE(w.runtime.now.time().addMSecs(w.form.alarmWatch().interval()), QTime(9, 1, 0, 1));

    w.runtime.now = w.runtime.now.addMSecs(400);
    w.runtime.setTime("09:00:10");
    w.form.show();
    QTRY_VERIFY(w.form.isExposed());
    QVERIFY(!w.form.alarmWatch().isActive());
    for (Timer *timer : w.displayTimers())
        QVERIFY(timer->isActive());
}

// The alarm has to ring through the watch alone, since the display timers rest while the window is
// hidden. The watch is a real timer, but the fake clock moves only when the test moves it.
void ClockTest::outOfSightTheAlarmFiresAtItsMinute() {
    UnseenWindow w;
    w.setAlarm("7", "30");
    w.runtime.now.setTime(QTime(7, 29, 59, 995));
    w.form.hide();
    QTRY_VERIFY(w.form.alarmWatch().isActive());
    // From 07:29:59.995 the wait is 6 ms, which ends one millisecond inside the alarm's minute.
    QCOMPARE(w.runtime.now.time().addMSecs(w.form.alarmWatch().interval()), QTime(7, 30, 0, 1));
    // The clock reaches the minute as the watch comes due.
    w.runtime.now.setTime(QTime(7, 30, 0, 1));
    int remindersSeen = 0, waitBeforeSecond = 0;
    w.runtime.whileBoxOpen = [&](const FakeRuntime::Box &) {
        // The first box gets the default OK, so the minute goes on ringing. Cancel is queued while
        // the second box is open and answers that same box, and the interval read here is the wait
        // that led up to it.
        if (++remindersSeen == 2) {
            waitBeforeSecond = w.form.alarmWatch().interval();
            w.runtime.answers = {BoxAnswer::Cancel};
        }
    };
    QTRY_COMPARE(w.runtime.boxes.size(), 2);
    QCOMPARE(w.runtime.beeps, 2);
    // After OK the next reminder came within a frame of the first closing, as on screen.
    QCOMPARE(waitBeforeSecond, kTimerGranularityMs);
    // Cancel quieted the minute: the watch's next check found nothing to remind of, so it waits
    // for the next minute again, and no third box came.
    QTRY_VERIFY(w.form.alarmWatch().interval() > kTimerGranularityMs);
    QVERIFY(w.form.alarmWatch().isActive());
    QCOMPARE(w.runtime.boxes.size(), 2);
    // The fake clock still stands at 07:30:00.001, almost a minute before 07:31, yet the watch
    // must look again within a second. The wait therefore has an upper limit and is not simply the
    // time left until the next minute.
    QVERIFY(w.form.alarmWatch().interval() <= 1000);
}

void ClockTest::backInSightEverythingIsCurrent() {
    UnseenWindow w;
    w.runtime.setTime("09:00:00");
    w.dateTick(); // y = 10
    w.form.hide();
    QTRY_VERIFY(!w.form.isExposed());
    // Both the time and the day move on while the window is hidden, so text kept from before the
    // hiding would fail the checks below.
    w.runtime.setTime("09:15:42");
    w.runtime.now = w.runtime.now.addDays(1);
    w.form.show();
    QTRY_VERIFY(w.form.isExposed());
    // Shown at once, before any tick: the time, the new day and a colour further along.
    QCOMPARE(w.controls().timeBox->text(), QStringLiteral("09:15:42"));
    QCOMPARE(w.date()->text(), QStringLiteral("2004年12月17日"));
    QCOMPARE(w.weekday()->text(), QStringLiteral("星期：星期五"));
    // Real timers run in this window, so the number of colour steps is not known. The label is
    // compared with the shared red value and not with a fixed number.
    QCOMPARE(background(w.date()), QColor(w.form.clock().sharedRed(), 255, 255));
    QCOMPARE(w.runtime.boxes.size(), 0);
}

void ClockTest::catchUpStepsTheColours_data() {
    QTest::addColumn<int>("missedSteps");
    QTest::addColumn<int>("red");
    // From a red part of 10: the colours stand where that many date ticks would have left them
    // (at least the one step of the showing itself); 51 steps bring the cycle round.
    QTest::newRow("none missed") << 0 << 20;
    QTest::newRow("one") << 1 << 20;
    QTest::newRow("two") << 2 << 30;
    // 51 steps add 510, twice 255, so the red part is back at 10. This differs from none missed,
    // where the showing still makes one step to 20.
    QTest::newRow("a whole cycle") << 51 << 10;
    QTest::newRow("a cycle and one") << 52 << 20;
}

void ClockTest::catchUpStepsTheColours() {
    QFETCH(int, missedSteps);
    QFETCH(int, red);
    // Two windows start from the same first tick. One makes its steps in a single call and the
    // other tick by tick, and both must end with the same colour.
    Window caughtUp, ticked;
    caughtUp.dateTick();
    ticked.dateTick();
    caughtUp.form.clock().catchUp(missedSteps);
    for (int i = 0; i < std::max(missedSteps, 1); ++i)
        ticked.dateTick();
    QCOMPARE(background(caughtUp.date()), QColor(red, 255, 255));
    QCOMPARE(background(caughtUp.weekday()), QColor(red, 255, 100));
    QCOMPARE(background(caughtUp.controls().timeBox), QColor(red, 155, 50));
    QCOMPARE(background(caughtUp.date()), background(ticked.date()));
}

// As the program starts: the load handler, the timers started, then the window shown. Its first
// showing holds the time and the date, not the design's captions.
void ClockTest::firstShowingAfterStartIsCurrent() {
    // Built by hand because this test is about the start itself. The runtime is declared before
    // the window that uses it, so it is destroyed after it.
    FakeRuntime runtime;
    runtime.setTime("09:15:42");
    MainWindow form(runtime);
    form.load();
    // Started before the showing, so the display timers rest until the window is exposed; the
    // check further down finds the colour timer active by then.
    form.startTimers();
    QVERIFY(!form.isExposed());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.isExposed());
    const WindowControls &c = form.controls();
    QCOMPARE(c.timeBox->text(), QStringLiteral("09:15:42"));
    QCOMPARE(c.dateLabel->text(), QStringLiteral("2004年12月16日"));
    QCOMPARE(c.weekdayLabel->text(), QStringLiteral("星期：星期四"));
    // The showing makes at least one colour step. The exact value is left open, since real timers
    // may already have ticked.
    QVERIFY(form.clock().sharedRed() > 0);
    QCOMPARE(c.dateLabel->backgroundColour(), QColor(form.clock().sharedRed(), 255, 255));
    QVERIFY(c.colourTimer->isActive());
    QVERIFY(!form.alarmWatch().isActive());
}

// In both rows the minute changes between the two readings, so an alarm that used the time written
// in the box would give the opposite result.
void ClockTest::alarmCheckTakesItsOwnReadingOfTheClock_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("reminders");
    QTest::newRow("the minute begins between the two readings") << "07:29:59"
                                                                << "07:30:00" << 1;
    QTest::newRow("the minute ends between the two readings") << "07:30:59"
                                                              << "07:31:00" << 0;
}

// The time box shows the first reading; the alarm compares a second, fresh one.
void ClockTest::alarmCheckTakesItsOwnReadingOfTheClock() {
    QFETCH(QString, written);
    QFETCH(QString, checked);
    QFETCH(int, reminders);
    Window w;
    w.setAlarm("7", "30");
    const QDate today = w.runtime.now.date();
    w.runtime.upcomingReadings = {QDateTime(today, QTime::fromString(written, "HH:mm:ss")),
                                  QDateTime(today, QTime::fromString(checked, "HH:mm:ss"))};
    w.clockTick();
    // Both queued readings have been used up, so the check did not make do with the first one.
    QVERIFY(w.runtime.upcomingReadings.isEmpty());
    QCOMPARE(w.form.controls().timeBox->text(), written);
    QCOMPARE(w.runtime.boxes.size(), reminders);
}

// A row pairs events with the times at which reminders must open. A minute that was missed rings
// once, at the first tick after it, if less than an hour has really passed and the alarm was armed
// before it. A minute that has rung or was cancelled stays quiet unless the clock is set back
// before it or the alarm is armed again.
void ClockTest::clockEvents_data() {
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("reminders");
    using L = QStringList;

    QTest::newRow("ticks every second across the minute, Cancel at the first")
        << L{"arm 7 30", "answer cancel", "ticks 07:29:58 07:31:01"} << L{"07:30:00"};
    QTest::newRow("ticks across the minute, OK each time")
        << L{"arm 7 30", "ticks 07:29:59 07:30:01", "tick 07:30:59", "tick 07:31:00"}
        << L{"07:30:00", "07:30:01", "07:30:59"};

    QTest::newRow("stopped over the minute, woken a minute later: rings once, at once")
        << L{"arm 7 30", "tick 07:29:55", "tick 07:31:05", "ticks 07:31:06 07:31:08"}
        << L{"07:31:05"};
    // 08:29:59 is 59 minutes and 59 seconds after the alarm and still rings. The next row is one
    // second later, a full hour, and is silent.
    QTest::newRow("woken at the end of the late hour")
        << L{"arm 7 30", "tick 07:29:55", "tick 08:29:59"} << L{"08:29:59"};
    QTest::newRow("woken after the late hour: that day is passed over")
        << L{"arm 7 30", "tick 07:29:55", "tick 08:30:00", "tick 09:00:00"} << L{};
    QTest::newRow("woken a day later: yesterday's alarm does not ring, today's does")
        << L{"arm 7 30", "tick 07:29:55", "tick 07:29:00+1", "tick 07:30:00+1"} << L{"07:30:00+1"};
    QTest::newRow("woken late, then set back before the minute: it comes again")
        << L{"arm 7 30", "tick 07:29:55", "tick 07:31:05", "tick 07:29:00", "tick 07:30:00"}
        << L{"07:31:05", "07:30:00"};
    // OK repeats the reminder only while the clock is in the alarm's own minute. An overdue
    // reminder has no such minute left, so it opens once whatever the answer.
    QTest::newRow("woken late, OK: no nagging for a minute gone")
        << L{"arm 7 30",      "tick 07:29:55", "answer ok",
             "tick 07:31:05", "tick 07:31:05", "tick 07:31:30"}
        << L{"07:31:05"};

    QTest::newRow("clock stepped forward over the minute")
        << L{"arm 7 30", "ticks 07:29:53 07:29:55", "ticks 07:31:10 07:31:12"} << L{"07:31:10"};
    // The alarm of day three is 70 seconds old and rings. Those of the days before are more than
    // an hour old, so they do not add boxes of their own.
    QTest::newRow("clock stepped forward over several armed days: the latest only")
        << L{"arm 7 30", "tick 07:29:55", "tick 07:31:10+3"} << L{"07:31:10+3"};
    QTest::newRow("clock stepped back before the minute: it comes again")
        << L{"arm 7 30",      "tick 07:30:10", "tick 07:30:40",
             "tick 07:29:00", "tick 07:29:59", "tick 07:30:00"}
        << L{"07:30:10", "07:30:40", "07:30:00"};
    QTest::newRow("cancelled, then stepped back before the minute: it comes again")
        << L{"arm 7 30",      "answer cancel", "tick 07:30:10",
             "tick 07:30:40", "tick 07:29:00", "tick 07:30:00"}
        << L{"07:30:10", "07:30:00"};
    // Going from second 40 back to second 10 does not leave the minute, so the Cancel still holds.
    QTest::newRow("stepped back within a cancelled minute: still quiet")
        << L{"arm 7 30", "answer cancel", "tick 07:30:40", "tick 07:30:10"} << L{"07:30:40"};
    QTest::newRow("cancelled, then stepped back a second into the minute: still quiet")
        << L{"zone Asia/Shanghai", "clock 07:58:00", "arm 7 59",      "answer cancel",
             "tick 07:59:00",      "tick 08:00:00",  "tick 07:59:59", "tick 08:00:01"}
        << L{"07:59:00 +8"};
    QTest::newRow("stepped forward after the minute rang: nothing more")
        << L{"arm 7 30", "tick 07:30:10", "tick 07:30:20", "tick 07:32:00", "tick 07:33:00"}
        << L{"07:30:10", "07:30:20"};
    QTest::newRow("stepped forward after the minute was cancelled: nothing more")
        << L{"arm 7 30", "answer cancel", "tick 07:30:10", "tick 07:30:20", "tick 07:32:00"}
        << L{"07:30:10"};

    QTest::newRow("a gap across midnight, alarm at midnight")
        << L{"arm 0 0", "tick 23:59:30", "tick 00:01:10+1", "tick 00:01:11+1"} << L{"00:01:10+1"};
    // The missed minute belongs to the day before the tick. Looking only at the new day's 23:59
    // would find it still ahead and lose the reminder.
    QTest::newRow("a gap across midnight, alarm in the day's last minute")
        << L{"arm 23 59", "tick 23:58:50", "tick 00:00:30+1"} << L{"00:00:30+1"};

    QTest::newRow("armed after the minute had passed")
        << L{"tick 07:31:00", "clock 07:31:05", "arm 7 30", "ticks 07:31:06 07:31:08"} << L{};
    QTest::newRow("armed, then a sleep from before the minute")
        << L{"tick 07:29:00", "clock 07:29:50", "arm 7 30", "tick 07:31:05"} << L{"07:31:05"};
    // The minute lies between the last tick and the next one, but before the arming. The search
    // for missed minutes has to begin at the arming and not at the last tick.
    QTest::newRow("armed after a sleep, before any tick")
        << L{"tick 07:29:55", "clock 07:31:05", "arm 7 30", "tick 07:31:06"} << L{};
    QTest::newRow("stopped, then a sleep over the minute")
        << L{"arm 7 30", "tick 07:29:55", "stop", "tick 07:31:05"} << L{};
    QTest::newRow("hour 24 never rings, even late")
        << L{"arm 24 0", "tick 23:59:00", "tick 00:30:00+1"} << L{};

    // The Cancel belongs to the day on which the box opened. Booked on the day it closed, it would
    // silence the next evening's 23:59.
    QTest::newRow("Cancel at 23:59:59, the box closing at 00:00:05: the next day rings")
        << L{"arm 23 59",     "answer cancel",   "open until 00:00:05+1",
             "tick 23:59:59", "tick 00:00:06+1", "tick 23:59:00+1"}
        << L{"23:59:59", "23:59:00+1"};
    // The same rule without a long-open box: the third queued reading already falls on the next
    // day, and the Cancel must still count for the minute that rang.
    QTest::newRow("Cancel when the clock's readings straddle midnight: the next day rings")
        << L{"arm 23 59", "answer cancel", "readings 23:59:59 23:59:59 00:00:00+1",
             "tick 00:00:01+1", "tick 23:59:00+1"}
        << L{"23:59:59", "23:59:00+1"};

    QTest::newRow("a reminder open while the machine sleeps: no second one for its minute")
        << L{"arm 7 30", "open until 07:45:00", "tick 07:30:00", "tick 07:45:01"} << L{"07:30:00"};
    // The next day's 07:30 passes while the first box is still open, and the tick behind it may
    // not open a second one. That minute stays due and rings at the first tick after the closing,
    // five minutes late.
    QTest::newRow("a reminder open over the next day's minute: that one rings late")
        << L{"arm 7 30", "open until 07:35:00+1", "tick 07:30:00", "tick 07:35:01+1"}
        << L{"07:30:00", "07:35:01+1"};
    // The box closes at 07:31:05, but the Cancel goes with 07:30. The clock set back to 07:30:58
    // therefore finds that minute quiet.
    QTest::newRow("Cancel on a box open into the next minute quiets the minute it opened for")
        << L{"arm 7 30",      "answer cancel", "open until 07:31:05",
             "tick 07:30:50", "tick 07:30:58", "tick 07:31:06"}
        << L{"07:30:50"};

    // Summer time in Berlin starts on 30 March 2025 (01:59:59 is followed by 03:00:00) and ends
    // on 26 October 2025 (02:59:59 summer time is followed by 02:00:00 winter time).
    const L springNight{"day 2025-03-30", "zone Europe/Berlin", "tick 01:59:58"};
    // The five ticks read 01:59:59, 03:00:00 and the three seconds after it. 02:30 never shows on
    // the clock, so it counts as reached at the leap and rings once.
    QTest::newRow("summer time starts: an alarm in the leapt hour rings at 03:00")
        << springNight + L{"arm 2 30", "run 5"} << L{"03:00:00 +2"};
    QTest::newRow("summer time starts: 02:00 rings at 03:00")
        << springNight + L{"arm 2 0", "run 5"} << L{"03:00:00 +2"};
    QTest::newRow("summer time starts: 02:59 rings at 03:00, once")
        << springNight + L{"arm 2 59", "run 70"} << L{"03:00:00 +2"};
    // 03:00 is a real minute here, so OK would ring again at each of its ticks. The Cancel keeps
    // the row to one reminder.
    QTest::newRow("summer time starts: 03:00 rings at its own minute")
        << springNight + L{"arm 3 0", "answer cancel", "run 70"} << L{"03:00:00 +2"};
    QTest::newRow("asleep over the leap: within the hour rings")
        << L{"day 2025-03-30", "zone Europe/Berlin", "arm 3 30", "tick 01:10:00", "tick 04:10:00"}
        << L{"04:10:00 +2"};
    // The leapt 02:30 counts from 03:00, so at 04:10 it is 70 minutes old and past the hour.
    QTest::newRow("asleep two hours over the leap: older than an hour stays silent")
        << L{"day 2025-03-30", "zone Europe/Berlin", "arm 2 30", "tick 01:10:00", "tick 04:10:00"}
        << L{};
    QTest::newRow("asleep over the leap, woken 60 real minutes after it: silent")
        << L{"day 2025-03-30", "zone Europe/Berlin", "arm 2 29", "tick 01:29:00", "tick 04:00:00"}
        << L{};
    QTest::newRow("asleep over the leap, woken a second before the hour after it is out")
        << L{"day 2025-03-30", "zone Europe/Berlin", "arm 2 29", "tick 01:29:00", "tick 03:59:59"}
        << L{"03:59:59 +2"};
    QTest::newRow("asleep an hour over the leap: the leapt minute came at the leap")
        << L{"day 2025-03-30", "zone Europe/Berlin", "arm 2 29", "tick 01:29:00", "tick 03:29:00"}
        << L{"03:29:00 +2"};
    // 61 real minutes after 01:40 the clock reads 03:41. The alarm at 01:45 is then 56 minutes
    // old, although the clock's readings lie almost two hours apart: lateness is counted in real
    // time.
    QTest::newRow("asleep 61 minutes over the leap: a minute before it rings")
        << L{"day 2025-03-30", "zone Europe/Berlin", "arm 1 45", "tick 01:40:00", "sleep 3660"}
        << L{"03:41:00 +2"};
    QTest::newRow("asleep 61 minutes over the leap: a minute in it rings")
        << L{"day 2025-03-30", "zone Europe/Berlin", "arm 2 15", "tick 01:40:00", "sleep 3660"}
        << L{"03:41:00 +2"};
    const L autumnNight{"day 2025-10-26", "zone Europe/Berlin", "tick 01:59:59"};
    // The opposite case: 85 real minutes after 01:40 the clock reads 02:05 winter time. By the
    // readings 01:45 is only 20 minutes ago, but 80 minutes have passed, so it stays silent.
    QTest::newRow("summer time ends, asleep 85 minutes: 80 real minutes late stays silent")
        << L{"day 2025-10-26", "zone Europe/Berlin", "arm 1 45", "tick 01:40:00", "sleep 5100"}
        << L{};
    // 2700 seconds lead to 02:44:59 summer time, after the first 02:30. The next 3600 seconds pass
    // through the second one, which rings because the alarm was armed anew in between.
    QTest::newRow("summer time ends: arming anew forgets the first 02:30")
        << autumnNight +
               L{"arm 2 30", "answer cancel", "run 2700", "arm 2 30", "answer cancel", "run 3600"}
        << L{"02:30:00 +2", "02:30:00 +1"};
    // 5500 seconds from 01:59:59 reach 02:31:39 winter time, so the second 02:30 passes completely
    // within the run.
    QTest::newRow("summer time ends: the repeated 02:30 does not ring again")
        << autumnNight + L{"arm 2 30", "answer cancel", "run 5500"} << L{"02:30:00 +2"};
    // Answered OK, the reminder opens at each of the 60 ticks of the first 02:30, so the expected
    // list holds one entry per second.
    L everySecondOfTheFirst;
    for (int second = 0; second < 60; ++second)
        everySecondOfTheFirst << QStringLiteral("02:30:%1 +2").arg(second, 2, 10, QChar(u'0'));
    QTest::newRow("summer time ends: OK through the first 02:30, the second stays silent")
        << autumnNight + L{"arm 2 30", "run 5500"} << everySecondOfTheFirst;
    QTest::newRow("summer time ends: armed after the first 02:30, the second rings")
        << autumnNight + L{"run 2700", "arm 2 30", "answer cancel", "run 3600"} << L{"02:30:00 +1"};
    // 1830 seconds lead to 02:30:29, within the first 02:30. Setting the clock to 01:00 is a real
    // step back, unlike the end of summer time, so the minute is due again; 5400 seconds later the
    // run's last tick is exactly 02:30:00.
    QTest::newRow("summer time ends: the clock set back by hand rings it again")
        << autumnNight + L{"arm 2 30",      "answer cancel", "run 1830",
                           "answer cancel", "tick 01:00:00", "run 5400"}
        << L{"02:30:00 +2", "02:30:00 +2"};
    // At the change of zone 14:10 becomes 15:10, so 14:30 is passed over without ever showing. The
    // first tick of the run finds it.
    QTest::newRow("zone changed forward over the minute: rings at once")
        << L{"day 2025-06-01", "zone Europe/Berlin",   "arm 14 30",
             "tick 14:10:00",  "zone Europe/Helsinki", "run 2"}
        << L{"15:10:01 +3"};
    // 70 minutes after 14:10 it is 15:20 in Berlin and 16:20 in Helsinki. On the old zone's clock
    // 15:00 is 20 minutes ago and rings; on the new one it would be 80 minutes ago and too old.
    QTest::newRow("zone changed while asleep: the old zone's clock ran until the waking")
        << L{"day 2025-06-01", "zone Europe/Berlin",   "arm 15 0",
             "tick 14:10:00",  "zone Europe/Helsinki", "sleep 4200"}
        << L{"16:20:00 +3"};
    // Back in Berlin 14:40 becomes 13:40, and 3060 seconds lead to 14:31. The clock passes 14:30 a
    // second time, but only because of the zone, so it stays quiet.
    QTest::newRow("zone changed back after the minute rang: not again")
        << L{"day 2025-06-01", "zone Europe/Helsinki", "arm 14 30",          "answer cancel",
             "tick 14:30:10",  "tick 14:40:00",        "zone Europe/Berlin", "run 3060"}
        << L{"14:30:10 +3"};
    // 09:00 in Tokyo is 14:00 of the day before in Honolulu. The 07:30 that follows is on the same
    // calendar date as the first but 19 hours later, and it has to ring.
    QTest::newRow("a traveller flying west: the morning lived again rings")
        << L{"zone Asia/Tokyo",       "clock 07:29:00", "arm 7 30",
             "answer cancel",         "tick 07:30:00",  "tick 09:00:00",
             "zone Pacific/Honolulu", "run 2",          "tick 07:29:00",
             "tick 07:30:00"}
        << L{"07:30:00 +9", "07:30:00 -10"};
    // Samoa moved across the date line: 29 December 2011 was followed by the 31st; Kiribati's
    // Line Islands did the same with the last day of 1994.
    const L samoa{"day 2011-12-29", "zone Pacific/Apia", "clock 23:59:00"};
    QTest::newRow("a day skipped whole: its morning does not ring at midnight")
        << samoa + L{"arm 7 30", "tick 23:59:59", "run 1", "tick 07:29:59+2", "tick 07:30:00+2"}
        << L{"07:30:00+2 +14"};
    // Armed at 23:59, after that day's 23:30. The 23:30 of the skipped day lies within the last
    // hour before the leap ends, so it rings there, as the leapt 02:30 does in spring. The 07:30
    // in the row above lies too far back for that.
    QTest::newRow("a day skipped whole: its last hour rings at the leap")
        << samoa + L{"arm 23 30", "tick 23:59:59", "run 2"} << L{"00:00:00+2 +14"};
    QTest::newRow("a day skipped whole, Kiritimati")
        << L{"day 1994-12-30",  "zone Pacific/Kiritimati", "clock 23:59:00",
             "arm 7 30",        "tick 23:59:59",           "run 1",
             "tick 07:29:59+2", "tick 07:30:00+2"}
        << L{"07:30:00+2 +14"};
}

// What rings as the clock runs, jumps or stands still: each reminder opens where the user can
// see it and is followed by one beep.
void ClockTest::clockEvents() {
    QFETCH(QStringList, events);
    QFETCH(QStringList, reminders);
    AlarmScript w;
    for (const QString &event : events)
        w.run(event);
    // Compares the moments of opening in order, so one reminder too many fails the row just as a
    // missing one does.
    QCOMPARE(w.opened, reminders);
    QCOMPARE(w.runtime.beeps, int(reminders.size()));
    QStringList expectedEvents;
    for (int i = 0; i < reminders.size(); ++i)
        expectedEvents << "box:" + kReminderTitle << "closed:" + kReminderTitle << "beep";
    // The single log shows that a reminder was closed and followed by its beep before the next one
    // opened.
    QCOMPARE(w.runtime.events, expectedEvents);
}

// The number of steps is the unseen time divided by 16 ms, rounded down, but at least one: 15 ms
// give one step and red 20, 48 ms give three and red 40. 800 ms give 50 steps, and 10 plus 500 is
// 510, which wraps to 0.
void ClockTest::outOfSightColoursCatchUp_data() {
    QTest::addColumn<int>("unseenMsecs");
    QTest::addColumn<int>("wallClockSeconds");
    QTest::addColumn<int>("red");
    // From a red part of 10, one date tick each 16 ms unseen, and the showing's own step.
    QTest::newRow("shown again at once") << 0 << 0 << 20;
    QTest::newRow("15 ms: no tick missed") << 15 << 0 << 20;
    QTest::newRow("48 ms: three ticks") << 48 << 0 << 40;
    QTest::newRow("800 ms: 50 ticks") << 800 << 1 << 0;
    QTest::newRow("816 ms: a whole cycle of 51") << 816 << 1 << 10;
    // The hour by which the wall clock moved must not count: 32 ms on the steady clock are two
    // steps, from 10 to 30.
    QTest::newRow("32 ms while the wall clock was set an hour on") << 32 << 3600 << 30;
}

// The colours stand where the date ticks would have left them, counted on the steady clock.
void ClockTest::outOfSightColoursCatchUp() {
    QFETCH(int, unseenMsecs);
    QFETCH(int, wallClockSeconds);
    QFETCH(int, red);
    Window w;
    w.form.startTimers(); // not yet shown: the display rests
    QVERIFY(!w.controls().colourTimer->isActive());
    // Fired by hand, since the colour timer rests. It sets the known starting value of 10 for the
    // rows.
    w.dateTick();
    QCOMPARE(w.form.clock().sharedRed(), 10);
    w.runtime.steady += unseenMsecs;
    w.runtime.now = w.runtime.now.addSecs(wallClockSeconds);
    QColor date, weekday, time;
    // The colours are taken as the window reports that it is in sight. Read after the wait below,
    // they could already be further along, because the real colour timer runs from then on.
    connect(&w.form, &MainWindow::exposedChanged, [&](bool seen) {
        if (!seen)
            return;
        date = w.date()->backgroundColour();
        weekday = w.weekday()->backgroundColour();
        time = w.controls().timeBox->backgroundColour();
    });
    w.form.show();
    QTRY_VERIFY(w.form.isExposed());
    QCOMPARE(date, QColor(red, 255, 255));
    QCOMPARE(weekday, QColor(red, 255, 100));
    QCOMPARE(time, QColor(red, 155, 50));
}

// Supplies main() with an application object, which widgets need. The class with Q_OBJECT stands
// in a source file and not in a header, so the generated moc code has to be included after it.
QTEST_MAIN(ClockTest)
#include "test_clock.moc"
