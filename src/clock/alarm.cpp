#include "alarm.h"

#include "product/maker.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

#include <QLineEdit>
#include <algorithm>

namespace morvanta {

namespace {

constexpr qint64 kMinutesPerDay = 24 * 60;

// HH:MM, the first five characters of the time text, of a minute on the wall clock.
QString clockText(qint64 minute) {
    const int ofDay = int(minute % kMinutesPerDay);
    return charactersFrom(timeText(QTime(ofDay / 60, ofDay % 60)), 1, 5);
}

} // namespace

Alarm::Minute Alarm::minuteOf(const ClockReading &reading) {
    // Minutes on the wall clock, counted from a fixed day: one more for each minute the clock
    // shows, whatever the clock did in between.
    const qint64 wall = reading.date.toJulianDay() * kMinutesPerDay + reading.time.hour() * 60 +
                        reading.time.minute();
    return {wall, wall - reading.utcOffsetSecs / 60};
}

void Alarm::set() {
    alarmh_ = formatNumber(hourBox_->text(), QStringLiteral("00"));
    alarmm_ = formatNumber(minuteBox_->text(), QStringLiteral("00"));
    // Armed anew, it may ring this very minute.
    quietMinute_.reset();
    rang_.reset();
    checked_ = minuteOf(runtime_.readClock());
}

void Alarm::stop() {
    alarmh_ = alarmm_ = QStringLiteral("**");
}

bool Alarm::check() {
    if (reminderOpen_)
        return false;
    // Everything below is decided on this one reading.
    const Minute minute = minuteOf(runtime_.readClock());
    const Minute previous = checked_.value_or(minute);
    checked_ = minute;
    if (quietMinute_ != minute.wall)
        quietMinute_.reset();
    const std::optional<qint64> due = dueMinute(minute, previous);
    if (!due)
        return false;
    rang_ = Minute{*due, *due - minute.offset()};
    remind(*due);
    return true;
}

std::optional<qint64> Alarm::dueMinute(const Minute &minute, const Minute &previous) const {
    const QString armed = alarmh_ + u':' + alarmm_;
    if (clockText(minute.wall) == armed) {
        if (quietMinute_ == minute.wall || rangInAnotherOffset(minute.wall, minute))
            return std::nullopt;
        return minute.wall;
    }
    // The minutes the wall clock passed since the last check with no check in them, latest first
    // (none when it went back). Each is as late as the wall clock says, but never later than the
    // time that really passed since that check: on the night summer time starts, the hour the
    // clock leaps over passed a moment ago.
    const qint64 passedSinceCheck = minute.utc - previous.utc;
    const qint64 lateAtMost =
        passedSinceCheck < kLateRingMinutes ? kMinutesPerDay : kLateRingMinutes;
    const qint64 earliest = std::max(previous.wall + 1, minute.wall - (lateAtMost - 1));
    for (qint64 passed = minute.wall - 1; passed >= earliest; --passed) {
        if (clockText(passed) == armed)
            return rangInAnotherOffset(passed, minute) ? std::nullopt
                                                       : std::optional<qint64>(passed);
    }
    return std::nullopt;
}

bool Alarm::rangInAnotherOffset(qint64 wallMinute, const Minute &now) const {
    // The hour the clock repeats when summer time ends (or a zone change sets it back) shows the
    // same minutes again, at other instants: the day's alarm has rung already. A clock set back
    // by hand shows them at the same instants again, and they ring again.
    return rang_ && rang_->wall == wallMinute && rang_->utc != wallMinute - now.offset();
}

void Alarm::remind(qint64 minute) {
    reminderOpen_ = true;
    const BoxAnswer answer =
        runtime_.messageBox(QStringLiteral("您预订的时间到拉！"),
                            BoxStyle::OkCancel | BoxStyle::OnItsOwn, maker::reminderTitle());
    reminderOpen_ = false;
    // The next reminder opens within a frame of this one closing, for the whole minute, so the
    // box itself must offer a way out: Cancel (Escape, the frame's close button) quiets this
    // minute. OK keeps nagging. Either way the minute is the one the box was opened for, not the
    // one the clock shows when it closes.
    if (answer == BoxAnswer::Cancel)
        quietMinute_ = minute;
    runtime_.beep();
}

} // namespace morvanta
